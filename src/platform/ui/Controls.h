#pragma once
// Everything a window class needs, in one include: the window and
// application, every control, menus, dialogs and desktop services. The
// headers are light (no Qt, no regex, no heavy templates), so window code may
// include this everywhere.

#include "platform/ui/Application.h"
#include "platform/ui/BevelButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ImageWell.h"
#include "platform/ui/Label.h"
#include "platform/ui/Line.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PrinterSetup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/RoundRectangle.h"
#include "platform/ui/Services.h"
#include "platform/ui/StyledTextPrinter.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/Window.h"

#pragma once
// Everything a window class needs, in one include: the window and
// application, every control, menus, dialogs and desktop services. The
// headers are light (no Qt, no regex, no heavy templates), so window code may
// include this everywhere.

#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/ImageWell.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/RoundRectangle.h"
#include "platform/ui/Services.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/windows/Window.h"

#pragma once
// The press picture "KB Press.tif" of the program's resources, which the
// list windows show as a backdrop; an empty picture when the resources lack it.

#include "platform/ui/drawing/Picture.h"

namespace kb {

ui::Picture KBPressPicture();

} // namespace kb

#pragma once
// The desktop's services the program uses besides windows, all through the
// current application's backend (the headless backend records each call).

#include "platform/ui/drawing/Picture.h"

#include <string>
#include <vector>

namespace kb::ui {

class Window;

void Beep();
// Opens a URL (http:, mailto: with its raw text) with the desktop's handler.
bool ShowURL(const std::string& url);
// Opens a document with the application that handles it.
bool LaunchDocument(const std::string& path);
// Moves a file or folder to the Trash; false when it could not be moved.
bool MoveToTrash(const std::string& path);
// Hands a message to the user's mail program: the arguments of xdg-email
// ("--subject", s, "--body", b, "--attach", path, address), run as an
// argument vector, never through a shell.
bool MailHandOff(const std::vector<std::string>& arguments);
// A picture of the window's content as shown.
Picture WindowPicture(Window& w);
// Installed font family names.
std::vector<std::string> FontNames();
// Reads a picture file (PNG, JPEG, PICT converted, ...); a null picture when unreadable.
Picture LoadPicture(const std::string& path);
// The program's short version ("14.0.0").
std::string ShortVersion();
// Folders: beside the program, its resources, the user's application data.
std::string ApplicationFolder();
std::string ResourcesFolder();
std::string ApplicationDataFolder();
// The clipboard's text.
std::string ClipboardText();
void SetClipboardText(const std::string& t);

} // namespace kb::ui

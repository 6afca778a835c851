/*
 * Plays the platform's part for the user interface without a screen. Window and control
 * notifications become text lines in notifications, dialogs go to the scripted responder, and
 * print jobs, opened addresses, mails and the like are kept in lists for a test to look at. Time
 * is a counter that advance moves forward, firing the due timers on the way in order. Besides the
 * records it keeps a little live state, namely the scheduled timers, the windows shown and each
 * window's frame, which the notifications must keep in step with the objects' lifetimes.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/headless/RecordingGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/windows/Window.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kb::headless {

namespace {
const char* propertyName(ui::Property p) {
    switch (p) {
    case ui::Property::Bounds: return "Bounds";
    case ui::Property::Enabled: return "Enabled";
    case ui::Property::Visible: return "Visible";
    case ui::Property::HelpTag: return "HelpTag";
    case ui::Property::Font: return "Font";
    case ui::Property::TextColor: return "TextColor";
    case ui::Property::BackColor: return "BackColor";
    case ui::Property::MouseCursor: return "MouseCursor";
    case ui::Property::TabIndex: return "TabIndex";
    case ui::Property::Text: return "Text";
    case ui::Property::Selection: return "Selection";
    case ui::Property::Value: return "Value";
    case ui::Property::ListIndex: return "ListIndex";
    case ui::Property::Style: return "Style";
    case ui::Property::Picture: return "Picture";
    case ui::Property::Columns: return "Columns";
    case ui::Property::Scroll: return "Scroll";
    case ui::Property::Maximum: return "Maximum";
    case ui::Property::Shape: return "Shape";
    case ui::Property::Default: return "Default";
    }
    return "?";
}

// A control with an index is written as name(index), such as "Row(2)"; a negative index means the
// name alone.
std::string controlLabel(const ui::Control& c) {
    return c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
}
} // namespace

HeadlessBackend::HeadlessBackend() : clock_(*this) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::note(const std::string& line) {
    // Only the text log depends on this switch; the callers update their frames, shown windows and
    // timers either way.
    if (recordNotifications) notifications.push_back(line);
}

// ------------------------------------------------------------------ time

void HeadlessBackend::advance(std::int64_t ms) { advanceUnits(ms * HeadlessClock::kUnitsPerMs); }

// Steps from one due time to the next instead of jumping to the target, so each Action sees the
// clock at its own turn. With repeating timers of 30 and 50 ms started at 0, advancing 100 ms
// fires at 30, 50, 60, 90 and 100.
void HeadlessBackend::advanceUnits(std::int64_t units) {
    if (units <= 0) return;
    const std::int64_t target = clock_.units_ + units;
    // The search starts over after each firing, because an Action may have started, stopped or
    // destroyed timers.
    for (;;) {
        // The earliest due timer that is not running its own Action.
        ui::Timer* next = nullptr;
        // A copy of the entry, since timers_ is changed below before the due time is last needed.
        Scheduled best{};
        for (const auto& [t, s] : timers_) {
            // A timer due exactly at the target still fires.
            if (s.due > target) continue;
            // An Action may itself call advance. Its own timer is passed over in that inner run,
            // so it is not entered a second time, while other timers go on firing.
            if (std::find(firing_.begin(), firing_.end(), t) != firing_.end()) continue;
            // Timers due at the same moment fire in the order they were scheduled, which seq
            // records.
            if (!next || s.due < best.due || (s.due == best.due && s.seq < best.seq)) {
                next = t;
                best = s;
            }
        }
        if (!next) break;
        // A due time can lie behind the clock when an inner advance passed over the timer; the
        // clock is then left alone, as it must not run backwards.
        if (best.due > clock_.units_) clock_.units_ = best.due;
        // A repeating timer's next turn counts from this one's due time.
        if (next->mode() == ui::Timer::ModeMultiple)
            timers_[next] = {best.due + static_cast<std::int64_t>(next->period()) * HeadlessClock::kUnitsPerMs, seq_++,
                             next->generation()};
        else
            timers_.erase(next);
        firing_.push_back(next);
        try {
            ui::UserInput::timerFired(*next);
        } catch (...) {
            // Without this the timer would stay marked as running after an exception, and later
            // advances would pass it over for good. The clock stays where the exception found it.
            firing_.erase(std::find(firing_.begin(), firing_.end(), next));
            throw;
        }
        firing_.erase(std::find(firing_.begin(), firing_.end(), next));
    }
    // An inner advance may already have gone past this target, hence the comparison.
    if (clock_.units_ < target) clock_.units_ = target;
}

// Keeps the schedule in step with a timer's mode and period. A timer that is off, or whose window
// is not open, has no entry and cannot fire.
void HeadlessBackend::timerChanged(ui::Timer& t) {
    if (t.mode() == ui::Timer::ModeOff || !t.window().isOpen()) {
        timers_.erase(&t);
        return;
    }
    auto it = timers_.find(&t);
    // The timer's own firing already rescheduled it; only a real change restarts it.
    if (it != timers_.end() && it->second.generation == t.generation()) return;
    // A restart counts from the present clock, unlike a repeat, which counts from the previous due
    // time.
    timers_[&t] = {clock_.units_ + static_cast<std::int64_t>(t.period()) * HeadlessClock::kUnitsPerMs, seq_++, t.generation()};
}

// ------------------------------------------------------------------ windows and controls

void HeadlessBackend::windowCreated(ui::Window& w) {
    note("created window " + w.title());
    frames_[&w] = {w.minimumSize(), w.menuBarVisible()};
}

void HeadlessBackend::windowChanged(ui::Window& w, ui::WindowProperty p) {
    note("changed window " + w.title());
    // These two properties are what a Frame holds, so other changes leave it as it is.
    if (p == ui::WindowProperty::MinimumSize || p == ui::WindowProperty::MenuBar)
        frames_[&w] = {w.minimumSize(), w.menuBarVisible()};
}

// Gives nullptr for a window without an entry. The pointer leads into frames_, so it must not be
// kept past the window's closing or destruction.
const HeadlessBackend::Frame* HeadlessBackend::frameOf(const ui::Window& w) const {
    auto it = frames_.find(&w);
    return it == frames_.end() ? nullptr : &it->second;
}

void HeadlessBackend::windowShown(ui::Window& w) {
    note("shown " + w.title());
    // shown_ runs from front to back. A window newly shown joins at the end, and showing it again
    // neither moves nor doubles it.
    if (std::find(shown_.begin(), shown_.end(), &w) == shown_.end()) shown_.push_back(&w);
}

void HeadlessBackend::windowHidden(ui::Window& w) {
    note("hidden " + w.title());
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &w), shown_.end());
}

void HeadlessBackend::windowToFront(ui::Window& w) {
    note("front " + w.title());
    auto it = std::find(shown_.begin(), shown_.end(), &w);
    // Bringing a hidden window to the front does not make it count as shown.
    if (it == shown_.end()) return;
    shown_.erase(it);
    shown_.insert(shown_.begin(), &w);
}

void HeadlessBackend::windowClosed(ui::Window& w) {
    note("closed " + w.title());
    frames_.erase(&w);
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &w), shown_.end());
}

void HeadlessBackend::windowDestroyed(ui::Window& w) {
    note("destroyed " + w.title());
    // Repeats the clean-up of windowClosed for a window destroyed without being closed; after a
    // close both erasures find nothing.
    frames_.erase(&w);
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &w), shown_.end());
}

void HeadlessBackend::controlCreated(ui::Control& c) { note("created " + controlLabel(c)); }

void HeadlessBackend::controlDestroyed(ui::Control& c) {
    note("destroyed " + controlLabel(c));
    // The schedule is keyed by the timer's address, so the entry has to go now or advance would
    // call into a destroyed timer.
    if (c.kind() == ui::ControlKind::Timer) timers_.erase(static_cast<ui::Timer*>(&c));
}

void HeadlessBackend::controlChanged(ui::Control& c, ui::Property p) {
    note("changed " + controlLabel(c) + " " + propertyName(p));
}

void HeadlessBackend::rowsChanged(ui::Control& c, const ui::RowChange& change) {
    note("rows " + controlLabel(c) + " " + std::to_string(static_cast<int>(change.kind)));
}

void HeadlessBackend::focusChanged(ui::Window& w, ui::Control* c) {
    note("focus " + w.title() + " " + (c ? controlLabel(*c) : std::string("-")));
}

void HeadlessBackend::cellEditChanged(ui::Control& list, int row, int column) {
    note("celledit " + controlLabel(list) + " " + std::to_string(row) + "," + std::to_string(column));
}

void HeadlessBackend::menuBarChanged(ui::MenuBar*) { note("menubar"); }

void HeadlessBackend::menuItemChanged(ui::MenuItem& item) { note("menuitem " + item.name()); }

// ------------------------------------------------------------------ dialogs

int HeadlessBackend::messageBox(const std::string& text, int style, const std::string& title) {
    ShownDialog d;
    d.kind = DialogKind::MessageBox;
    d.text = text;
    d.style = style;
    d.title = title;
    // respond throws when the box was not the one expected, so the program gets an answer only
    // from a matching expectation.
    return dialogs.respond(d).button;
}

std::optional<std::string> HeadlessBackend::openFileDialog(const std::vector<ui::FileType>& types, const std::string& title) {
    ShownDialog d;
    d.kind = DialogKind::OpenFile;
    d.title = title;
    d.types = types;
    return dialogs.respond(d).path;
}

std::optional<std::string> HeadlessBackend::selectFolderDialog(const std::string& title) {
    ShownDialog d;
    d.kind = DialogKind::SelectFolder;
    d.title = title;
    return dialogs.respond(d).path;
}

std::optional<std::string> HeadlessBackend::saveFileDialog(const std::string& suggestedName, const ui::FileType& type,
                                                           const std::string& title) {
    ShownDialog d;
    d.kind = DialogKind::SaveFile;
    d.title = title;
    d.suggestedName = suggestedName;
    d.types = {type};
    return dialogs.respond(d).path;
}

// Writes a mark, six numbers and the landscape flag, separated by semicolons: a 612 by 792 page
// with margins of 18 gives "kbhl1;612;792;18;18;576;756;0". readSetupString takes the fields in
// the same order, so the two must change together.
std::string HeadlessBackend::encodeSetup(const ui::PrinterSetup& s) {
    // Written and read with to_chars/from_chars so that a setup stored under
    // one locale reads back under any other.
    std::string out = "kbhl1";
    for (double v : {s.pageWidth, s.pageHeight, s.pageLeft, s.pageTop, s.width, s.height}) {
        // The shortest exact form of a double takes at most 24 characters, so the buffer cannot
        // run out and r.ec needs no check.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out += ';';
        out.append(buf, r.ptr);
    }
    out += s.landscape ? ";1" : ";0";
    return out;
}

// Parses everything into locals first, so a string that is refused leaves setup untouched.
bool HeadlessBackend::readSetupString(ui::PrinterSetup& setup, const std::string& s) {
    if (s.rfind("kbhl1;", 0) != 0) return false;
    double v[6];
    int land = 0;
    // Skips the six characters of "kbhl1;" matched above.
    const char* p = s.data() + 6;
    const char* end = s.data() + s.size();
    for (double& d : v) {
        auto r = std::from_chars(p, end, d);
        // The test against end comes before the character is read. Each of the six numbers needs a
        // semicolon after it, so a string without the flag is refused.
        if (r.ec != std::errc() || r.ptr == end || *r.ptr != ';') return false;
        p = r.ptr + 1;
    }
    auto r = std::from_chars(p, end, land);
    if (r.ec != std::errc()) return false;
    const double pw = v[0], ph = v[1], l = v[2], t = v[3], w = v[4], h = v[5];
    // The page and the printable area must have a positive size; the left and top offsets may be
    // zero or negative.
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return false;
    setup.pageWidth = pw;
    setup.pageHeight = ph;
    setup.pageLeft = l;
    setup.pageTop = t;
    setup.width = w;
    setup.height = h;
    setup.landscape = land != 0;
    setup.setSetupStringFromBackend(s);
    return true;
}

// Cancel leaves setup as it was. OK takes over the values of pageSetupChoice if a test has set
// one, and otherwise keeps the present ones.
bool HeadlessBackend::pageSetupDialog(ui::PrinterSetup& setup) {
    ShownDialog d;
    d.kind = DialogKind::PageSetup;
    if (!dialogs.respond(d).ok) return false;
    if (pageSetupChoice) {
        const ui::PrinterSetup& c = *pageSetupChoice;
        setup.pageWidth = c.pageWidth;
        setup.pageHeight = c.pageHeight;
        setup.pageLeft = c.pageLeft;
        setup.pageTop = c.pageTop;
        setup.width = c.width;
        setup.height = c.height;
        setup.landscape = c.landscape;
    }
    // Encoded after the copying, so that the stored string agrees with the fields.
    setup.setSetupStringFromBackend(encodeSetup(setup));
    return true;
}

std::unique_ptr<ui::Graphics> HeadlessBackend::openPrintJob(ui::PrinterSetup* setup, bool showDialog) {
    PrintJob job;
    // The setup is copied, so later changes to the caller's object do not alter the recorded job.
    job.setup = setup ? *setup : defaultSetup;
    job.withDialog = showDialog;
    if (showDialog) {
        ShownDialog d;
        d.kind = DialogKind::Print;
        DialogResponder::Answer a = dialogs.respond(d);
        // A cancelled dialog gives no graphics and leaves no entry in printJobs.
        if (!a.ok) return nullptr;
        job.firstPage = a.firstPage;
        job.lastPage = a.lastPage;
        job.savedTo = a.path.value_or("");
    }
    printJobs.push_back(std::move(job));
    // The graphics gets the stored entry, because the local job has been moved from and ends with
    // this call.
    return std::make_unique<RecordingGraphics>(printJobs.back());
}

// ------------------------------------------------------------------ services

bool HeadlessBackend::openURL(const std::string& url) {
    urls.push_back(url);
    return true;
}

bool HeadlessBackend::launchDocument(const std::string& path) {
    launches.push_back(path);
    return true;
}

// Only notes the path, the file stays where it is; a test chooses through trashSucceeds which
// outcome the program sees.
bool HeadlessBackend::moveToTrash(const std::string& path) {
    trashMoves.push_back(path);
    return trashSucceeds;
}

bool HeadlessBackend::mailHandOff(const std::vector<std::string>& arguments) {
    mails.push_back(arguments);
    return mailSucceeds;
}

ui::Picture HeadlessBackend::windowPicture(ui::Window& w) {
    windowPictures.push_back(w.title());
    ui::Picture p(w.width(), w.height());
    // The picture has the window's size but none of its contents; the "window:" path lets a test
    // tell where it came from.
    p.setSourcePath("window:" + w.title());
    return p;
}

ui::Picture HeadlessBackend::loadPicture(const std::string& path) {
    // No image decoding here: a readable file gives a 1x1 picture that keeps
    // its path, enough for tests of what is drawn where.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives a default-constructed picture.
    if (!in) return {};
    ui::Picture p(1, 1);
    p.setSourcePath(path);
    return p;
}

} // namespace kb::headless

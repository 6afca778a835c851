#include "platform/qt/QtFonts.h"

#include "platform/qt/QtText.h"
#include "platform/ui/controls/Control.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cctype>

namespace kb::ui::qtfonts {

namespace {
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool installed(const QString& f) { return QFontDatabase::hasFamily(f); }

QString firstInstalled(std::initializer_list<const char*> names, QFont::StyleHint hint) {
    for (const char* n : names)
        if (installed(QString::fromLatin1(n))) return QString::fromLatin1(n);
    // Let fontconfig pick by style.
    QFont f;
    f.setStyleHint(hint);
    return QFontInfo(f).family();
}

enum class Kind { Sans, Mono, Serif };

Kind kindOf(const std::string& l) {
    if (l == "courier" || l == "courier new" || l == "monaco" || l == "menlo" || l == "monospace")
        return Kind::Mono;
    if (l == "times" || l == "times new roman" || l == "new york" || l == "palatino" || l == "georgia" || l == "serif")
        return Kind::Serif;
    return Kind::Sans;
}

// The windows' captions were measured in fonts of the Helvetica, Courier and
// Times widths: the families made to those widths come first, so a caption
// fits its box; the wider DejaVu faces only when none of them is installed.
QString mapped(Kind k) {
    switch (k) {
    case Kind::Mono: return firstInstalled({"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono", "FreeMono"}, QFont::TypeWriter);
    case Kind::Serif: return firstInstalled({"Liberation Serif", "Nimbus Roman", "DejaVu Serif", "FreeSerif"}, QFont::Serif);
    case Kind::Sans: break;
    }
    return firstInstalled({"Liberation Sans", "Nimbus Sans", "DejaVu Sans", "FreeSans"}, QFont::SansSerif);
}
} // namespace

QString family(const std::string& name) {
    std::string l = lower(name);
    if (l.empty() || l == "system" || l == "smallsystem")
        return mapped(Kind::Sans);
    // A family that is installed under its own name is used as it is, except
    // the Mac families, which map to their look-alikes even when an alias exists.
    static const char* const macNames[] = {"helvetica", "geneva", "lucida grande", "arial", "courier", "monaco",
                                           "times", "new york"};
    bool mac = std::find(std::begin(macNames), std::end(macNames), l) != std::end(macNames);
    QString q = qtext::toQ(name);
    if (!mac && installed(q)) return q;
    return mapped(kindOf(l));
}

QFont controlFont(const Control& c) {
    QFont f(family(c.textFont()));
    std::string l = lower(c.textFont());
    int px = static_cast<int>(c.textSize() + 0.5);
    if (px <= 0) px = l == "smallsystem" ? 10 : 12;
    f.setPixelSize(px);
    f.setBold(c.bold());
    f.setItalic(c.italic());
    return f;
}

QFont printFont(const std::string& name, double size, bool bold, bool italic, bool underline) {
    QFont f(family(name));
    std::string l = lower(name);
    if (size <= 0) size = l == "smallsystem" ? 10 : 12;
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Widths measured for layout must be the widths drawn: no hinting.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

} // namespace kb::ui::qtfonts

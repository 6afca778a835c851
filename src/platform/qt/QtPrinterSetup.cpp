#include "platform/qt/QtPrinterSetup.h"

#include "platform/qt/QtText.h"
#include "platform/ui/drawing/PrinterSetup.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <locale>
#include <optional>
#include <map>
#include <sstream>

namespace kb::ui::qtprint {

namespace {
const char* const kMagic = "kestrelbid-qt-printer-setup 1";

std::map<std::string, std::string> fields(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            if (line != kMagic) return {};
            out["#"] = line;
            first = false;
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

bool numbers(const std::string& s, char sep, int count, double* out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());  // stored text reads the same under every locale
    for (int i = 0; i < count; ++i) {
        if (!(in >> out[i]) || !std::isfinite(out[i]) || out[i] < 0) return false;
        if (i + 1 < count) {
            char c = 0;
            if (!(in >> c) || c != sep) return false;
        }
    }
    return true;
}

std::string num(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(10);
    o << v;
    return o.str();
}

std::string encode(const QPrinter& p) {
    QPageLayout layout = p.pageLayout();
    QSizeF paper = layout.pageSize().size(QPageSize::Point);   // portrait
    QMarginsF m = layout.margins(QPageLayout::Point);
    std::ostringstream o;
    o << kMagic << "\n";
    o << "printer=" << qtext::fromQ(p.printerName()) << "\n";
    o << "paper=" << num(paper.width()) << "x" << num(paper.height()) << "\n";
    o << "orientation=" << (layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait") << "\n";
    o << "margins=" << num(m.left()) << "," << num(m.top()) << "," << num(m.right()) << "," << num(m.bottom()) << "\n";
    return o.str();
}
// Whether a C library locale name is a country's ("fr_CA.UTF-8"), not the
// plain C one ("C", "C.UTF-8", "POSIX").
bool namesACountry(const char* name) {
    if (!name || std::strcmp(name, "POSIX") == 0) return false;
    return !(name[0] == 'C' && (name[1] == '\0' || name[1] == '.'));
}

// The paper of the user's locale as the C library knows it (LC_PAPER, in
// millimetres): Letter for en_CA or fr_CA, A4 for de_DE. Nothing when the
// locale is the plain C one, which names no country.
std::optional<QPageSize> localePaper() {
    // _NL_PAPER_WIDTH is an enumerator of glibc's <langinfo.h>, not a macro,
    // so the C library is what decides whether it can be asked.
#ifdef __GLIBC__
    if (!namesACountry(std::setlocale(LC_PAPER, nullptr))) return std::nullopt;
    union {
        char* string;
        unsigned int word;
    } width{}, height{};
    width.string = nl_langinfo(_NL_PAPER_WIDTH);
    height.string = nl_langinfo(_NL_PAPER_HEIGHT);
    if (width.word == 0 || height.word == 0 || width.word > 2000 || height.word > 2000) return std::nullopt;
    return QPageSize(QSizeF(width.word, height.word), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
#else
    return std::nullopt;
#endif
}

// The paper a print starts from when the program has no setup of its own:
// the default printer's, else the usual paper where the user lives, else
// A4 in metric countries and US Letter in the others.
QPageSize systemPaper() {
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid()) return printer.defaultPageSize();
    if (std::optional<QPageSize> p = localePaper()) return *p;
    return QPageSize(QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter);
}

// A setup nobody chose: no stored string, the paper as made.
bool untouched(const PrinterSetup& s) {
    PrinterSetup made;
    made.setLandscape(s.landscape);
    return s.setupString().empty() && s.pageWidth == made.pageWidth && s.pageHeight == made.pageHeight &&
           s.pageLeft == made.pageLeft && s.pageTop == made.pageTop && s.width == made.width && s.height == made.height;
}
} // namespace

bool decode(const std::string& text, PrinterSetup& s) {
    auto f = fields(text);
    if (f.empty()) return false;
    double paper[2], margins[4];
    if (!numbers(f["paper"], 'x', 2, paper) || !numbers(f["margins"], ',', 4, margins)) return false;
    if (paper[0] <= 0 || paper[1] <= 0) return false;
    bool landscape = f["orientation"] == "landscape";
    double pw = landscape ? paper[1] : paper[0], ph = landscape ? paper[0] : paper[1];
    double w = pw - margins[0] - margins[2], h = ph - margins[1] - margins[3];
    if (w <= 0 || h <= 0) return false;
    s.pageWidth = pw;
    s.pageHeight = ph;
    s.pageLeft = margins[0];
    s.pageTop = margins[1];
    s.width = w;
    s.height = h;
    s.landscape = landscape;
    s.horizontalResolution = s.verticalResolution = 72;
    return true;
}

void configure(QPrinter& p, const PrinterSetup* setup) {
    PrinterSetup fallback;
    const PrinterSetup& s = setup ? *setup : fallback;
    auto f = fields(s.setupString());
    if (!f["printer"].empty() && p.outputFormat() == QPrinter::NativeFormat) {
        QString name = qtext::toQ(f["printer"]);
        // A printer that is gone leaves the default one in place.
        if (!QPrinterInfo::printerInfo(name).isNull()) p.setPrinterName(name);
    }
    double pw = s.landscape ? s.pageHeight : s.pageWidth, ph = s.landscape ? s.pageWidth : s.pageHeight;
    QPageSize size = untouched(s) || pw <= 0 || ph <= 0
                         ? systemPaper()
                         : QPageSize(QSizeF(pw, ph), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    double right = s.pageWidth - s.pageLeft - s.width, bottom = s.pageHeight - s.pageTop - s.height;
    QMarginsF margins(std::max(0.0, s.pageLeft), std::max(0.0, s.pageTop), std::max(0.0, right), std::max(0.0, bottom));
    QPageLayout layout(size, s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins, QPageLayout::Point);
    if (!p.setPageLayout(layout)) {
        // The printer's own minimum margins win over stored ones.
        p.setPageSize(size);
        p.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    p.setFullPage(false);
}

void readBack(const QPrinter& p, PrinterSetup& s) {
    QPageLayout layout = p.pageLayout();
    QRectF full = layout.fullRectPoints();
    QRectF paint = layout.paintRect(QPageLayout::Point);
    s.pageWidth = full.width();
    s.pageHeight = full.height();
    s.pageLeft = paint.left();
    s.pageTop = paint.top();
    s.width = paint.width();
    s.height = paint.height();
    s.landscape = layout.orientation() == QPageLayout::Landscape;
    s.horizontalResolution = s.verticalResolution = 72;
    s.setSetupStringFromBackend(encode(p));
}

} // namespace kb::ui::qtprint

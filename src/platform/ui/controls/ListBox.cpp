#include "platform/ui/controls/ListBox.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Prefault.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/Window.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace kb::ui {

namespace {
std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Makes the keys of one column, one per row, unless they are there already.
template <class Key, class Make>
void keepKeys(std::size_t rows, int column, int& keyColumn, std::vector<Key>& keys, Make make) {
    if (keyColumn == column && keys.size() == rows) return;
    keys.clear();
    keys.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) keys.push_back(make(static_cast<int>(r)));
    keyColumn = column;
}

// A row's texts packed in one block: the number of cells kept, then each
// cell's length and bytes; lengths are written 7 bits a byte, low bits first.
// Empty cells at the end are not kept; a row of empty cells keeps no block.
void putLength(std::string& out, std::size_t n) {
    while (n >= 0x80) {
        out += static_cast<char>((n & 0x7F) | 0x80);
        n >>= 7;
    }
    out += static_cast<char>(n);
}

std::size_t takeLength(const char*& p) {
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return n;
    }
}

template <class Texts>
std::unique_ptr<char[]> packTexts(const Texts& texts, std::size_t count) {
    while (count > 0 && std::string_view(texts[count - 1]).empty()) --count;
    if (count == 0) return nullptr;
    static thread_local std::string buf;
    buf.clear();
    putLength(buf, count);
    for (std::size_t c = 0; c < count; ++c) {
        const std::string_view t(texts[c]);
        putLength(buf, t.size());
        buf.append(t);
    }
    auto block = std::make_unique_for_overwrite<char[]>(buf.size());
    std::copy(buf.begin(), buf.end(), block.get());
    return block;
}

std::size_t packedCount(const char* block) {
    if (!block) return 0;
    return takeLength(block);
}

std::string_view packedText(const char* block, std::size_t column) {
    if (!block) return {};
    const char* p = block;
    const std::size_t count = takeLength(p);
    if (column >= count) return {};
    for (std::size_t c = 0; c < column; ++c) p += takeLength(p);
    const std::size_t n = takeLength(p);
    return {p, n};
}

// The texts of a block, `count` of them (empty past those kept).
std::vector<std::string_view> unpackTexts(const char* block, std::size_t count) {
    std::vector<std::string_view> out(count);
    if (!block) return out;
    const char* p = block;
    const std::size_t kept = std::min(takeLength(p), count);
    for (std::size_t c = 0; c < kept; ++c) {
        const std::size_t n = takeLength(p);
        out[c] = {p, n};
        p += n;
    }
    return out;
}

// The first eight bytes of a text lower-cased, as one number (bytes missing
// count as 0). Case mapping keeps each character's length in bytes, so the
// text cut after a whole character maps to the start of the mapped text.
std::uint64_t headOf(std::string_view text) {
    // ASCII letters are lower-cased here, without a copy of the text.
    std::uint64_t h = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < 8 && ascii; ++i) {
        auto b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
        ascii = b < 0x80;
        if (b >= 'A' && b <= 'Z') b += 32;
        h = h << 8 | b;
    }
    if (ascii) return h;
    std::size_t cut = std::min<std::size_t>(8, text.size());
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    const std::string folded = Lowercase(text.substr(0, cut));
    h = 0;
    for (std::size_t i = 0; i < 8; ++i) h = h << 8 | (i < folded.size() ? static_cast<unsigned char>(folded[i]) : 0u);
    return h;
}

// Whether the text lower-cased begins with the (lower-cased) key.
bool foldedStartsWith(std::string_view text, std::string_view key) {
    if (text.size() < key.size()) return false;
    std::size_t cut = key.size();
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    const std::string folded = Lowercase(text.substr(0, cut));
    return folded.compare(0, key.size(), key) == 0;
}

// A number as a key whose unsigned order is the numbers' order (in the
// direction: -1 reverses it).
std::uint64_t numberKey(double number, int direction) {
    const double d = number == 0 ? 0.0 : number;   // -0 sorts as 0
    std::uint64_t u = std::bit_cast<std::uint64_t>(d);
    u = (u >> 63) ? ~u : (u | (std::uint64_t{1} << 63));
    return direction < 0 ? ~u : u;
}

// A vector of n elements in memory made ready at once.
template <class T>
std::vector<T> readyVector(std::size_t n) {
    std::vector<T> v;
    reserveReady(v, n);
    v.resize(n);
    return v;
}

// The places 0..n-1 in ascending order of their keys (key(i) of place i),
// equal keys in the order of their places. Rows often come in order
// already, or in the reverse order (a file kept by date or number): one
// look at neighbours finds that, and no key is kept; otherwise a radix sort
// of the keys, which passes over the digits that every key shares.
template <class Key>
std::vector<int> orderByKeys(std::size_t n, Key key) {
    std::vector<int> order = readyVector<int>(n);
    bool up = true, down = true;
    for (std::size_t i = 1; i < n && (up || down); ++i) {
        const std::uint64_t a = key(i - 1), b = key(i);
        up = up && a <= b;
        down = down && a >= b;
    }
    if (up) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    if (down) {
        // Runs of equal keys from the last, each in its own order.
        std::size_t at = 0;
        for (std::size_t end = n; end > 0;) {
            const std::uint64_t k = key(end - 1);
            std::size_t begin = end - 1;
            while (begin > 0 && key(begin - 1) == k) --begin;
            for (std::size_t i = begin; i < end; ++i) order[at++] = static_cast<int>(i);
            end = begin;
        }
        return order;
    }
    std::vector<std::uint64_t> keys = readyVector<std::uint64_t>(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = key(i);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> other = readyVector<int>(n);
    constexpr int kBits = 11, kDigits = (64 + kBits - 1) / kBits;
    constexpr std::size_t kBuckets = std::size_t{1} << kBits;
    std::vector<std::uint32_t> counts(kDigits * kBuckets, 0);
    for (std::uint64_t k : keys)
        for (int d = 0; d < kDigits; ++d) ++counts[d * kBuckets + ((k >> (d * kBits)) & (kBuckets - 1))];
    for (int d = 0; d < kDigits; ++d) {
        std::uint32_t* c = &counts[d * kBuckets];
        if (std::find(c, c + kBuckets, static_cast<std::uint32_t>(n)) != c + kBuckets) continue;   // one digit for all
        std::uint32_t at = 0;
        for (std::size_t b = 0; b < kBuckets; ++b) {
            const std::uint32_t k = c[b];
            c[b] = at;
            at += k;
        }
        for (int i : order) other[c[(keys[static_cast<std::size_t>(i)] >> (d * kBits)) & (kBuckets - 1)]++] = i;
        order.swap(other);
    }
    return order;
}

// Two texts compared as the list compares them: lower-cased, then byte by
// byte. ASCII letters are lower-cased in place; from the first other
// character on, the rest of both texts is lower-cased as Lowercase does.
int compareFolded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) & 0x80) return kb::compareExact(Lowercase(a.substr(i)), Lowercase(b.substr(i)));
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// The texts of some rows lower-cased as the list compares them, each made
// once and kept back to back: a sort that must look past the first bytes
// compares these instead of fetching and folding a row's text at every
// comparison. Lower-casing keeps each character's length in bytes, so two
// texts compare as compareFolded compares them.
class FoldedTexts {
public:
    explicit FoldedTexts(std::size_t rows) : rows_(rows) {}
    bool has(int row) const { return rows_[static_cast<std::size_t>(row)].size != kNone; }
    void add(int row, std::string_view text) {
        Place& p = rows_[static_cast<std::size_t>(row)];
        p.at = bytes_.size();
        if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            bytes_.append(text);
            for (std::size_t i = p.at; i < bytes_.size(); ++i)
                if (bytes_[i] >= 'A' && bytes_[i] <= 'Z') bytes_[i] = static_cast<char>(bytes_[i] + 32);
        } else {
            bytes_.append(Lowercase(text));
        }
        p.size = bytes_.size() - p.at;
    }
    std::string_view of(int row) const {
        const Place& p = rows_[static_cast<std::size_t>(row)];
        return std::string_view(bytes_).substr(p.at, p.size);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Place {
        std::size_t at = 0, size = kNone;
    };
    std::vector<Place> rows_;
    std::string bytes_;
};

// Eight bytes of a text from `at` on as one number (bytes missing count as 0).
std::uint64_t chunkOf(std::string_view text, std::size_t at) {
    std::uint64_t k = 0;
    for (std::size_t i = at; i < at + 8; ++i) k = k << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return k;
}

// Orders the places [begin, end) of order, rows whose lower-cased texts
// agree in their first `depth` bytes (missing bytes counting as 0), by those
// texts byte by byte, in the direction (-1 reverses it); equal texts keep
// their order. The next eight bytes of each text decide as one number, and
// only the rows that agree in them too are looked at again, so the texts
// are never compared pair by pair, however many share their beginning.
void orderByFolded(std::vector<int>& order, std::size_t begin, std::size_t end, std::size_t depth,
                   const FoldedTexts& folded, int dir) {
    const auto first = order.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = order.begin() + static_cast<std::ptrdiff_t>(end);
    const std::size_t n = end - begin;
    if (n < 2) return;
    if (n <= 32) {
        // A few rows are quicker compared.
        std::stable_sort(first, last, [&](int a, int b) { return compareExact(folded.of(a), folded.of(b)) * dir < 0; });
        return;
    }
    // Each row's text is read once here: its eight bytes, and whether it
    // ends within them.
    std::vector<std::uint64_t> keys(n);
    std::vector<bool> endsHere(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view text = folded.of(order[begin + i]);
        const std::uint64_t k = chunkOf(text, depth);
        keys[i] = dir < 0 ? ~k : k;
        endsHere[i] = text.size() <= depth + 8;
    }
    const std::vector<int> places = orderByKeys(n, [&](std::size_t i) { return keys[i]; });
    std::vector<int> rows(n);
    for (std::size_t i = 0; i < n; ++i) rows[i] = order[begin + static_cast<std::size_t>(places[i])];
    std::copy(rows.begin(), rows.end(), first);
    for (std::size_t a = 0; a < n;) {
        const std::uint64_t k = keys[static_cast<std::size_t>(places[a])];
        std::size_t b = a + 1;
        bool ended = endsHere[static_cast<std::size_t>(places[a])];
        for (; b < n && keys[static_cast<std::size_t>(places[b])] == k; ++b)
            ended = ended && endsHere[static_cast<std::size_t>(places[b])];
        if (b - a > 1) {
            if (ended) {
                // Texts alike but for 0 bytes at their ends: the shorter is
                // the first (in the ascending order).
                std::stable_sort(first + static_cast<std::ptrdiff_t>(a), first + static_cast<std::ptrdiff_t>(b),
                                 [&](int x, int y) {
                                     const std::size_t lx = folded.of(x).size(), ly = folded.of(y).size();
                                     return dir < 0 ? lx > ly : lx < ly;
                                 });
            } else {
                orderByFolded(order, begin + a, begin + b, depth + 8, folded, dir);
            }
        }
        a = b;
    }
}

// Puts the elements in the order given (order[i]: the old place of the
// element that goes to i), moving each once, cycle by cycle.
template <class T>
void permute(std::vector<T>& v, const std::vector<int>& order) {
    std::vector<bool> placed(v.size(), false);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (placed[i] || static_cast<std::size_t>(order[i]) == i) continue;
        T held = std::move(v[i]);
        std::size_t at = i;
        while (true) {
            placed[at] = true;
            const auto from = static_cast<std::size_t>(order[at]);
            if (from == i) {
                v[at] = std::move(held);
                break;
            }
            v[at] = std::move(v[from]);
            at = from;
        }
    }
}
} // namespace

// ------------------------------------------------------------------ columns

void ListBox::setColumnCount(int n) {
    if (n < 1) n = 1;
    if (n == columnCount_) return;
    columnCount_ = n;
    const auto count = static_cast<std::size_t>(n);
    columns_.resize(count);
    // Texts of columns that go are dropped with them (the ListRows' too).
    for (RowData& d : data_) {
        if (packedCount(d.text.get()) > count) d.text = packTexts(unpackTexts(d.text.get(), count), count);
        if (d.extra && d.extra->cells.size() > count) d.extra->cells.resize(count);
    }
    sourceColumns_ = std::min(sourceColumns_, n);
    dropKeys();
    if (sortedColumn_ >= n) sortedColumn_ = -1;
    if (headColumn_ >= n) {
        headColumn_ = -1;
        heads_.clear();
    }
    notify(Property::Columns);
    notifyRows({RowChange::AllRows, 0, listCount()});
}

void ListBox::setColumnWidths(const std::string& w) {
    if (w == columnWidths_) return;
    columnWidths_ = w;
    notify(Property::Columns);
}

std::vector<int> ListBox::columnPixelWidths() const {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : columnWidths_) {
        if (ch == ',') {
            parts.push_back(trimmed(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!columnWidths_.empty()) parts.push_back(trimmed(cur));
    std::vector<int> out(static_cast<std::size_t>(columnCount_), -1);
    int used = 0;
    for (int c = 0; c < columnCount_; ++c) {
        if (c >= static_cast<int>(parts.size())) continue;
        const std::string& p = parts[static_cast<std::size_t>(c)];
        if (p.empty() || p == "*") continue;
        int v = 0;
        // Val, not atof: a width text reads the same under every locale.
        if (p.back() == '%')
            v = static_cast<int>(Val(p) * width() / 100.0);
        else
            v = static_cast<int>(Val(p));
        out[static_cast<std::size_t>(c)] = std::max(0, v);
        used += std::max(0, v);
    }
    int shared = static_cast<int>(std::count(out.begin(), out.end(), -1));
    int rest = std::max(0, width() - used);
    for (auto& v : out)
        if (v == -1) v = shared ? rest / shared : 0;
    return out;
}

void ListBox::setHasBorder(bool v) {
    if (v == hasBorder_) return;
    hasBorder_ = v;
    notify(Property::Style);
}

void ListBox::setHasHeading(bool v) {
    if (v == hasHeading_) return;
    hasHeading_ = v;
    notify(Property::Columns);
}

std::string ListBox::heading(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].heading;
}

void ListBox::setHeading(int column, const std::string& text) {
    if (column == -1) {
        std::size_t start = 0;
        for (int c = 0; c < columnCount_; ++c) {
            std::size_t tab = text.find('\t', start);
            columns_[static_cast<std::size_t>(c)].heading =
                start == std::string::npos ? std::string() : text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            start = tab == std::string::npos ? std::string::npos : tab + 1;
        }
        notify(Property::Columns);
        return;
    }
    checkColumn(column);
    if (columns_[static_cast<std::size_t>(column)].heading == text) return;
    columns_[static_cast<std::size_t>(column)].heading = text;
    notify(Property::Columns);
}

ListBox::ColumnType ListBox::columnType(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].type;
}

void ListBox::setColumnType(int column, ColumnType t) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].type = t;
    notify(Property::Columns);
}

Alignment ListBox::columnAlignment(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].align;
}

void ListBox::setColumnAlignment(int column, Alignment a) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].align = a;
    notify(Property::Columns);
}

void ListBox::checkColumn(int column) const {
    if (column < 0 || column >= columnCount_)
        throw std::out_of_range("ListBox " + name() + ": column " + std::to_string(column) + " of " + std::to_string(columnCount_));
}

// ------------------------------------------------------------------ rows

ListBox::Row& ListBox::rowAt(int row) {
    if (row < 0 || row >= listCount())
        throw std::out_of_range("ListBox " + name() + ": row " + std::to_string(row) + " of " + std::to_string(listCount()));
    return rows_[static_cast<std::size_t>(row)];
}

const ListBox::Row& ListBox::rowAt(int row) const { return const_cast<ListBox*>(this)->rowAt(row); }

ListBox::RowData& ListBox::dataFor(const Row& r) const {
    if (r.slot()) return data_[r.slot() - 1];
    std::uint32_t slot;
    if (!freeData_.empty()) {
        slot = freeData_.back();
        freeData_.pop_back();
    } else {
        data_.emplace_back();
        slot = static_cast<std::uint32_t>(data_.size());
    }
    r.data = (r.data & kSelected) | slot;
    return data_[slot - 1];
}

void ListBox::dropData(Row& r) {
    if (!r.slot()) return;
    data_[r.slot() - 1] = RowData{};
    freeData_.push_back(r.slot());
    r.data &= kSelected;
}

int ListBox::addRow(const std::string& firstCell) { return appendRow(packTexts(&firstCell, 1)); }

int ListBox::addRow(std::span<const std::string> cells) {
    return appendRow(packTexts(cells, std::min(cells.size(), static_cast<std::size_t>(columnCount_))));
}

int ListBox::appendRow(std::unique_ptr<char[]> text) {
    Row r;
    if (text) dataFor(r).text = std::move(text);
    rows_.push_back(r);
    lastIndex_ = listCount() - 1;
    keysAdded(lastIndex_);
    if (batchDepth_ > 0) {
        // Shown with the rest of the batch.
        if (pendingFrom_ < 0) pendingFrom_ = lastIndex_;
    } else {
        notifyRows({RowChange::Inserted, lastIndex_, 1});
    }
    return lastIndex_;
}

void ListBox::insertRow(int row, const std::string& firstCell) {
    row = std::clamp(row, 0, listCount());
    if (editRow_ >= row) endEdit(true);
    Row r;
    if (auto text = packTexts(&firstCell, 1)) dataFor(r).text = std::move(text);
    rows_.insert(rows_.begin() + row, r);
    if (firstSelected_ >= row) ++firstSelected_;
    keysAdded(row);
    lastIndex_ = row;
    notifyRows({RowChange::Inserted, row, 1});
    if (selCount() > 0) notify(Property::ListIndex);
}

void ListBox::removeRow(int row) {
    rowAt(row);
    Application::EventScope scope;
    if (editRow_ == row) endEdit(false);
    bool wasSelected = rows_[static_cast<std::size_t>(row)].selected();
    if (wasSelected) markSelected(row, false);
    dropData(rows_[static_cast<std::size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    if (firstSelected_ > row) --firstSelected_;
    keysRemoved(row);
    if (editRow_ > row) --editRow_;
    notifyRows({RowChange::Removed, row, 1});
    if (selCount() > 0 || wasSelected) notify(Property::ListIndex);
    if (wasSelected && live()) onChange();
}

void ListBox::deleteAllRows() {
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(false);
    bool hadSelection = selCount() > 0;
    rows_.clear();
    data_.clear();
    freeData_.clear();
    source_.reset();
    sourceColumns_ = 0;
    selCount_ = 0;
    firstSelected_ = -1;
    firstSelectedKnown_ = true;
    dropKeys();
    heads_.clear();
    pendingFrom_ = -1;   // rows never shown need no removing
    lastIndex_ = -1;
    scrollPosition_ = 0;
    notifyRows({RowChange::Cleared, 0, 0});
    if (hadSelection) {
        notify(Property::ListIndex);
        // The selection really changed (a list, unlike a popup, says so).
        if (live()) onChange();
    }
}

void ListBox::setRows(std::unique_ptr<ListRows> rows) {
    deleteAllRows();
    const int n = rows ? rows->count() : 0;
    if (n <= 0) return;
    source_ = std::move(rows);
    sourceColumns_ = columnCount_;
    reserveReady(rows_, static_cast<std::size_t>(n));
    rows_.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].source = static_cast<std::uint32_t>(i);
    lastIndex_ = n - 1;
    // Keys are made when first asked for; the backend hears of the rows as
    // of rows added (inside a batch, with the batch).
    if (batchDepth_ > 0)
        pendingFrom_ = 0;
    else
        notifyRows({RowChange::Inserted, 0, n});
}

std::string_view ListBox::textOf(const Row& r, int column, std::string& scratch) const {
    const RowData* d = dataOf(r);
    if (r.source == kOwnTexts || (d && d->formatted))
        return packedText(d ? d->text.get() : nullptr, static_cast<std::size_t>(column));
    if (column >= sourceColumns_) return {};
    return source_->text(static_cast<int>(r.source), column, scratch);
}

void ListBox::keepTexts(const Row& r) const {
    const RowData* d = dataOf(r);
    if (r.source == kOwnTexts || (d && d->formatted)) return;
    std::vector<std::string> scratch(static_cast<std::size_t>(sourceColumns_));
    std::vector<std::string_view> texts(scratch.size());
    // Each cell has a scratch of its own, so every text stays put until packed.
    for (int c = 0; c < sourceColumns_; ++c) {
        const auto k = static_cast<std::size_t>(c);
        texts[k] = source_->text(static_cast<int>(r.source), c, scratch[k]);
    }
    RowData& kept = dataFor(r);
    kept.text = packTexts(texts, texts.size());
    kept.formatted = true;
}

void ListBox::ownTexts(Row& r) {
    keepTexts(r);
    r.source = kOwnTexts;
    if (r.slot()) data_[r.slot() - 1].formatted = false;
}

std::string ListBox::cell(int row, int column) const {
    checkColumn(column);
    std::string scratch;
    const std::string_view t = textOf(rowAt(row), column, scratch);
    if (t.data() == scratch.data() && t.size() == scratch.size()) return scratch;
    return std::string(t);
}

std::string_view ListBox::cellText(int row, int column) const {
    checkColumn(column);
    const Row& r = rowAt(row);
    keepTexts(r);
    return packedText(packedOf(r), static_cast<std::size_t>(column));
}

void ListBox::setCell(int row, int column, const std::string& text) {
    checkColumn(column);
    Row& r = rowAt(row);
    ownTexts(r);
    const auto c = static_cast<std::size_t>(column);
    if (packedText(packedOf(r), c) == text) return;
    std::vector<std::string_view> texts = unpackTexts(packedOf(r), static_cast<std::size_t>(columnCount_));
    texts[c] = text;
    auto packed = packTexts(texts, texts.size());
    dataFor(r).text = std::move(packed);
    keysChanged(row, column);
    notifyRows({RowChange::CellText, row, 1, column});
}

ListBox::CellExtra* ListBox::cellExtra(int row, int column) {
    checkColumn(column);
    const RowData* d = dataOf(rowAt(row));
    RowExtra* e = d ? d->extra.get() : nullptr;
    const auto c = static_cast<std::size_t>(column);
    return e && c < e->cells.size() ? &e->cells[c] : nullptr;
}

const ListBox::CellExtra* ListBox::cellExtra(int row, int column) const {
    return const_cast<ListBox*>(this)->cellExtra(row, column);
}

ListBox::RowExtra& ListBox::rowExtra(int row) {
    RowData& d = dataFor(rowAt(row));
    if (!d.extra) d.extra = std::make_unique<RowExtra>();
    if (d.extra->cells.size() < static_cast<std::size_t>(columnCount_))
        d.extra->cells.resize(static_cast<std::size_t>(columnCount_));
    return *d.extra;
}

bool ListBox::cellCheck(int row, int column) const {
    const CellExtra* e = cellExtra(row, column);
    return e && e->check;
}

void ListBox::setCellCheck(int row, int column, bool v) {
    if (cellCheck(row, column) == v) return;
    rowExtra(row).cells[static_cast<std::size_t>(column)].check = v;
    notifyRows({RowChange::CellText, row, 1, column});
}

const std::string& ListBox::rowTag(int row) const {
    static const std::string none;
    const RowData* d = dataOf(rowAt(row));
    const RowExtra* e = d ? d->extra.get() : nullptr;
    return e ? e->tag : none;
}

void ListBox::setRowTag(int row, const std::string& tag) {
    const RowData* d = dataOf(rowAt(row));
    if (tag.empty() && !(d && d->extra)) return;
    rowExtra(row).tag = tag;
}

std::string ListBox::cellTag(int row, int column) const {
    const CellExtra* e = cellExtra(row, column);
    return e ? e->tag : std::string();
}

void ListBox::setCellTag(int row, int column, const std::string& tag) {
    if (tag.empty() && !cellExtra(row, column)) return;
    rowExtra(row).cells[static_cast<std::size_t>(column)].tag = tag;
}

bool ListBox::cellBold(int row, int column) const {
    const CellExtra* e = cellExtra(row, column);
    return e && e->bold;
}

void ListBox::setCellBold(int row, int column, bool v) {
    if (cellBold(row, column) == v) return;
    rowExtra(row).cells[static_cast<std::size_t>(column)].bold = v;
    notifyRows({RowChange::CellText, row, 1, column});
}

double ListBox::cellValue(int row, int column) const {
    checkColumn(column);
    // The ListRows keep their numbers: asked each time, nothing is kept here.
    if (rowAt(row).source != kOwnTexts) return valueOf(row, column);
    keepKeys(rows_.size(), column, valueColumn_, values_, [&](int r) { return valueOf(r, column); });
    return values_[static_cast<std::size_t>(row)];
}

double ListBox::valueOf(int row, int column) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.source != kOwnTexts) return column < sourceColumns_ ? source_->number(static_cast<int>(r.source), column) : 0.0;
    std::string scratch;
    return Val(textOf(r, column, scratch));
}

int ListBox::findRowStartingWith(int column, std::string_view text, int from) const {
    checkColumn(column);
    const std::string key = Lowercase(text);
    from = std::max(0, from);
    std::string scratch;
    if (column != headColumn_) {
        for (int r = from; r < listCount(); ++r)
            if (foldedStartsWith(textOf(r, column, scratch), key)) return r;
        return -1;
    }
    keepHeads(column);
    // The kept first bytes decide for a key of up to eight bytes (a key byte
    // 0 aside, which a short text's missing bytes would match); a longer key
    // is read in the row only where they agree.
    const std::size_t n = std::min<std::size_t>(8, key.size());
    std::uint64_t want = 0, mask = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        want = want << 8 | (i < n ? static_cast<unsigned char>(key[i]) : 0u);
        mask = mask << 8 | (i < n ? 0xFFu : 0u);
    }
    const bool headsDecide = key.size() <= 8 && key.find('\0') == std::string::npos;
    for (int r = from; r < listCount(); ++r) {
        if ((heads_[static_cast<std::size_t>(r)] & mask) != want) continue;
        if (headsDecide || foldedStartsWith(textOf(r, column, scratch), key)) return r;
    }
    return -1;
}

void ListBox::makeHeads() const {
    heads_.clear();
    if (headColumn_ < 0) return;
    heads_.reserve(rows_.size());
    std::string scratch;
    for (int r = 0; r < listCount(); ++r) heads_.push_back(headOf(textOf(r, headColumn_, scratch)));
}

void ListBox::keepHeads(int column) const {
    if (headColumn_ == column && heads_.size() == rows_.size()) return;
    headColumn_ = column;
    makeHeads();
}

void ListBox::keysAdded(int row) {
    std::string scratch;
    if (headColumn_ >= 0 && heads_.size() + 1 == rows_.size())
        heads_.insert(heads_.begin() + row, headOf(textOf(row, headColumn_, scratch)));
    if (valueColumn_ >= 0 && values_.size() + 1 == rows_.size())
        values_.insert(values_.begin() + row, valueOf(row, valueColumn_));
}

void ListBox::keysRemoved(int row) {
    if (headColumn_ >= 0 && heads_.size() == rows_.size() + 1) heads_.erase(heads_.begin() + row);
    if (valueColumn_ >= 0 && values_.size() == rows_.size() + 1) values_.erase(values_.begin() + row);
}

void ListBox::keysChanged(int row, int column) {
    std::string scratch;
    const std::string_view text = textOf(row, column, scratch);
    if (column == headColumn_ && row < static_cast<int>(heads_.size())) heads_[static_cast<std::size_t>(row)] = headOf(text);
    if (column == valueColumn_ && row < static_cast<int>(values_.size())) values_[static_cast<std::size_t>(row)] = Val(text);
}

void ListBox::keysReordered(const std::vector<int>& order) {
    // order[i] is the old place of the row now at i.
    if (headColumn_ >= 0 && heads_.size() == order.size())
        permute(heads_, order);
    else
        heads_.clear();   // made again when next needed
    if (valueColumn_ >= 0 && values_.size() == order.size()) {
        permute(values_, order);
    } else {
        valueColumn_ = -1;
        values_.clear();
    }
}

void ListBox::dropKeys() const {
    valueColumn_ = -1;
    values_.clear();
}

// ------------------------------------------------------------------ notifications

void ListBox::notify(Property p) {
    flushRows();
    changed(p);
}

void ListBox::notifyRows(const RowChange& rc) {
    if (pendingFrom_ >= 0) {
        // A cell of a row not yet shown is shown with its row.
        if (rc.kind == RowChange::CellText && rc.row >= pendingFrom_) return;
        flushRows();
    }
    rowsChanged(rc);
}

void ListBox::flushRows() {
    if (pendingFrom_ < 0) return;
    int from = pendingFrom_;
    pendingFrom_ = -1;
    if (from < listCount()) rowsChanged({RowChange::Inserted, from, listCount() - from});
}

// ------------------------------------------------------------------ selection

void ListBox::setSelectionType(SelectionType t) {
    if (t == selectionType_) return;
    selectionType_ = t;
    notify(Property::Style);
    if (t == SelectionType::Single && selCount() > 1) selectOnly(listIndex(), true);
}

int ListBox::listIndex() const {
    if (selCount_ == 0) return -1;
    if (!firstSelectedKnown_) {
        firstSelected_ = -1;
        for (int i = 0; i < listCount() && firstSelected_ < 0; ++i)
            if (rows_[static_cast<std::size_t>(i)].selected()) firstSelected_ = i;
        firstSelectedKnown_ = true;
    }
    return firstSelected_;
}

int ListBox::selCount() const { return selCount_; }

void ListBox::markSelected(int row, bool v) {
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.selected() == v) return;
    r.data = v ? (r.data | kSelected) : (r.data & ~kSelected);
    selCount_ += v ? 1 : -1;
    if (selCount_ == 0) {
        firstSelected_ = -1;
        firstSelectedKnown_ = true;
    } else if (v) {
        if (firstSelectedKnown_ && (firstSelected_ < 0 || row < firstSelected_)) firstSelected_ = row;
    } else if (row == firstSelected_) {
        firstSelectedKnown_ = false;
    }
}

void ListBox::selectOnly(int row, bool raise) {
    bool changedAny = false;
    if (selCount_ > 1) {
        // Several rows selected (a multiple list): each one is looked at.
        for (int i = 0; i < listCount(); ++i) {
            if (rows_[static_cast<std::size_t>(i)].selected() == (i == row)) continue;
            markSelected(i, i == row);
            changedAny = true;
        }
    } else {
        const int was = listIndex();
        if (was != row) {
            if (was >= 0) markSelected(was, false);
            if (row >= 0) markSelected(row, true);
            changedAny = true;
        }
    }
    if (!changedAny) return;
    Application::EventScope scope;
    notify(Property::ListIndex);
    if (raise && live()) onChange();
}

void ListBox::setListIndex(int row) {
    if (row != -1) rowAt(row);
    selectOnly(row, true);
}

bool ListBox::selected(int row) const { return rowAt(row).selected(); }

void ListBox::setSelected(int row, bool v) {
    const Row& r = rowAt(row);
    if (v && selectionType_ == SelectionType::Single) {
        selectOnly(row, true);
        return;
    }
    if (r.selected() == v) return;
    Application::EventScope scope;
    markSelected(row, v);
    notify(Property::ListIndex);
    if (live()) onChange();
}

// ------------------------------------------------------------------ sorting

void ListBox::setSortedColumn(int column) {
    if (column != -1) checkColumn(column);
    if (column == sortedColumn_) return;
    sortedColumn_ = column;
    // A search by the sorted column reads its first bytes, kept once made.
    headColumn_ = column;
    heads_.clear();
    notify(Property::Columns);
}

int ListBox::columnSortDirection(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].direction;
}

void ListBox::setColumnSortDirection(int column, int direction) {
    checkColumn(column);
    int d = direction < 0 ? SortDescending : (direction > 0 ? SortAscending : SortNone);
    if (columns_[static_cast<std::size_t>(column)].direction == d) return;
    columns_[static_cast<std::size_t>(column)].direction = d;
    notify(Property::Columns);
}

std::vector<int> ListBox::sortedOrder(int col, int dir) {
    const std::size_t n = rows_.size();
    // The lower-cased texts of the rows whose first bytes agree with another
    // row's: made once a row, when first needed.
    std::unique_ptr<FoldedTexts> folded;
    // The list's own compare: the texts lower-cased, by the kept first eight
    // bytes as one number, which decide most pairs, and where they agree by
    // the texts themselves.
    auto own = [&](int a, int b) {
        keepHeads(col);
        const std::uint64_t x = heads_[static_cast<std::size_t>(a)], y = heads_[static_cast<std::size_t>(b)];
        if (x != y) return x < y ? -1 : 1;
        if (folded && folded->has(a) && folded->has(b)) return compareExact(folded->of(a), folded->of(b));
        std::string s, t;
        return compareFolded(textOf(a, col, s), textOf(b, col, t));
    };
    // The window's compare sees the rows by their places before the sort,
    // so it can read any cell or tag.
    auto less = [&](int a, int b) {
        int result = 0;
        if (!onCompareRows(a, b, col, result)) result = own(a, b);
        return result * dir < 0;
    };

    // The likely order first: by the numbers of a column whose rows give
    // them (the window's compare is expected to order by them), else by the
    // list's own compare.
    std::vector<int> order;
    if (source_ && col < sourceColumns_ && source_->hasNumbers(col)) {
        order = orderByKeys(n, [&](std::size_t i) { return numberKey(valueOf(static_cast<int>(i), col), dir); });
    } else {
        keepHeads(col);
        auto head = [&](std::size_t i) { return dir < 0 ? ~heads_[i] : heads_[i]; };
        order = orderByKeys(n, head);
        // Rows whose first bytes agree go by their whole texts, each row's
        // text lower-cased once.
        std::string scratch;
        for (std::size_t begin = 0; begin < n;) {
            std::size_t end = begin + 1;
            while (end < n && heads_[static_cast<std::size_t>(order[end])] == heads_[static_cast<std::size_t>(order[begin])])
                ++end;
            if (end - begin > 1) {
                if (!folded) folded = std::make_unique<FoldedTexts>(n);
                for (std::size_t i = begin; i < end; ++i) folded->add(order[i], textOf(order[i], col, scratch));
            }
            // A run of one text (a city, a state) is in order as it stands.
            bool alike = true;
            for (std::size_t i = begin + 1; i < end && alike; ++i) alike = own(order[begin], order[i]) == 0;
            if (!alike) orderByFolded(order, begin, end, 8, *folded, dir);
            begin = end;
        }
    }
    // The sorted order is the one where no row is less than the row before
    // it and rows that are equal keep their places' order: that is asked of
    // neighbours only.
    bool sorted = true;
    for (std::size_t i = 1; i < n && sorted; ++i) {
        const int a = order[i - 1], b = order[i];
        sorted = !less(b, a) && (a < b || less(a, b));
    }
    if (sorted) return order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

void ListBox::sort() {
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount_ || rows_.size() < 2) return;
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(true);
    const int col = sortedColumn_;
    const int dir = columns_[static_cast<std::size_t>(col)].direction == SortDescending ? -1 : 1;
    const std::vector<int> order = sortedOrder(col, dir);
    permute(rows_, order);
    if (selCount_ > 0) firstSelectedKnown_ = false;
    keysReordered(order);
    notifyRows({RowChange::AllRows, 0, listCount()});
    notify(Property::ListIndex);
}

// ------------------------------------------------------------------ scrolling, editing

void ListBox::setScrollPosition(int row) {
    row = std::clamp(row, 0, std::max(0, listCount() - 1));
    if (row == scrollPosition_) return;
    scrollPosition_ = row;
    notify(Property::Scroll);
}

void ListBox::editCell(int row, int column) {
    rowAt(row);
    checkColumn(column);
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(true);
    if (window().focus() != this) window().setFocus(this);
    editRow_ = row;
    editColumn_ = column;
    editText_ = cell(row, column);
    editAllSelected_ = true;
    if (Backend* b = backend()) b->cellEditChanged(*this, row, column);
    if (live()) onCellGotFocus(row, column);
}

void ListBox::endEdit(bool commit) {
    if (editRow_ < 0) return;
    Application::EventScope scope;
    int r = editRow_, c = editColumn_;
    editRow_ = editColumn_ = -1;
    if (commit && r < listCount()) setCell(r, c, editText_);
    editText_.clear();
    if (Backend* b = backend()) b->cellEditChanged(*this, -1, -1);
    if (!live()) return;
    onCellLostFocus(r, c);
    if (commit) onCellAction(r, c);
}

void ListBox::moveRow(int from, int to) {
    const Row r = rows_[static_cast<std::size_t>(from)];
    rows_.erase(rows_.begin() + from);
    to = std::clamp(to, 0, listCount());
    rows_.insert(rows_.begin() + to, r);
    if (selCount_ > 0) firstSelectedKnown_ = false;
    dropKeys();
    heads_.clear();
    notifyRows({RowChange::AllRows, 0, listCount()});
    notify(Property::ListIndex);
}

int ListBox::rowFromY(int y) const {
    int top = hasHeading_ ? rowHeight() : 0;
    if (y < top) return -1;
    int row = scrollPosition_ + (y - top) / rowHeight();
    return row < listCount() ? row : -1;
}

} // namespace kb::ui

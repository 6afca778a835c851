// The customer finder at the size of a real shop: shown with n and 2n
// customers (names in no order, and names that all begin alike, as a shop's
// "Imprimerie ..." or "Customer ..." do), one key typed into its search
// field, a click on a heading that sorts by a number column and by a text
// column. Each case runs on the
// headless backend (the model alone) and, when the Qt backend is built, on
// Qt offscreen, beside a plain read of the same index file. Growth worse than
// linear shows as a 2n time of more than about twice the n time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "PlainRead.h"
#include "BenchApp.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"

namespace {

// How the customers' names begin: each its own way, or all with the same
// word, so that the sort must read past their first letters.
enum class Names { Apart, Alike };

// A data folder whose customer index holds n customers with names in no
// particular order, so that the fill's sort has real work to do. The last
// customer in name order is "Zyzzyva Press", the target of the typed keys.
class CustomerFolder {
public:
    explicit CustomerFolder(int n, Names names = Names::Apart) {
        std::vector<std::uint8_t> all(static_cast<std::size_t>(n) * kb::xCompany::kSize);
        std::uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        static const char* const cities[] = {"Montreal", "Laval", "Quebec", "Toronto", "Calgary", "Boston", "Albany"};
        kb::ncompanyRec c;
        for (int i = 0; i < n; ++i) {
            std::string name;
            for (int k = 0; k < 8; ++k) name += static_cast<char>((k == 0 ? 'A' : 'a') + (next() >> 16) % 26);
            if (i == n / 2) name = "Zyzzyva Press";
            else if (name[0] == 'Z') name[0] = 'Y';
            if (names == Names::Alike && i != n / 2) name = "Imprimerie " + name;
            c.set_company(0, name + " Printing");
            c.set_number(static_cast<std::int32_t>((next() >> 8) % 900000 + 1));
            c.set_city(0, cities[(next() >> 16) % 7]);
            c.set_contact(0, "Contact " + std::to_string(i));
            c.set_phone(0, "555-" + std::to_string(1000 + i % 9000));
            auto e = kb::CustomerStore::indexEntry(c);
            std::memcpy(all.data() + static_cast<std::size_t>(i) * kb::xCompany::kSize, e.data(), e.kSize);
        }
        auto idx = kb::openDataStream(true, kb::DataFolder::file("customersx"));
        idx->write(all.data(), all.size());
    }

private:
    kb::bench::BenchDataFolder folder_{"kbfinderbench"};
};

using kb::bench::screenOf;
using kb::bench::Screen;

// The program's application object on one backend, with the folder.
class FinderBench {
public:
    FinderBench(int n, Screen screen, Names names = Names::Apart) : folder_(n, names), app_(screen) {}
    kb::App& app() { return app_.app(); }

    kb::findCustomer& show() {
        kb::showFindCustomer();
        return kb::findCustomerInstance();
    }
    void settle() { app_.settle(); }

private:
    CustomerFolder folder_;
    kb::bench::BenchApp app_;
};

// The yardstick: the index file read front to back in blocks.
void BM_PlainReadOfTheIndex(benchmark::State& state) {
    CustomerFolder folder(static_cast<int>(state.range(0)));
    auto path = kb::DataFolder::file("customersx");
    for (auto _ : state) benchmark::DoNotOptimize(kb::bench::plainReadInBlocks(path));
}

// The finder filled from the index and shown.
void shown(benchmark::State& state, Names names) {
    const int n = static_cast<int>(state.range(0));
    FinderBench b(n, screenOf(state), names);
    for (auto _ : state) {
        kb::findCustomer& f = b.show();
        b.settle();
        if (f.CustomerListBox->listCount() != n) state.SkipWithError("not every customer listed");
    }
}
void BM_FinderShown(benchmark::State& state) { shown(state, Names::Apart); }
void BM_FinderShownNamesAlike(benchmark::State& state) { shown(state, Names::Alike); }

// One key typed into the search field (a letter, then Backspace, in turn);
// both find the last company in name order, so every row is compared.
void BM_FinderKeyInSearchField(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FinderBench b(n, screenOf(state));
    kb::findCustomer& f = b.show();
    f.companyName->setFocus();
    for (const char* k : {"z", "y", "z", "z", "y"}) kb::ui::UserInput::typeKey(f, k);
    b.settle();
    bool letter = true;
    for (auto _ : state) {
        kb::ui::UserInput::typeKey(f, letter ? "v" : kb::ui::keys::Backspace);
        letter = !letter;
        b.settle();
    }
    if (f.CustomerListBox->cell(f.CustomerListBox->listIndex(), 0).rfind("Zyzzyva", 0) != 0)
        state.SkipWithError("the search did not find the company");
}

// One key typed into the empty search field, then Backspace, in turn: the
// letter finds the last company in name order, the empty field the first,
// so each key moves the selection across the whole list and scrolls the
// found row to the top, as a user's search does.
void BM_FinderKeyScrollsToTheRow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FinderBench b(n, screenOf(state));
    kb::findCustomer& f = b.show();
    f.companyName->setFocus();
    b.settle();
    bool letter = true;
    for (auto _ : state) {
        kb::ui::UserInput::typeKey(f, letter ? "z" : kb::ui::keys::Backspace);
        b.settle();
        if (f.CustomerListBox->listIndex() != (letter ? n - 1 : 0)) state.SkipWithError("the search did not find the row");
        letter = !letter;
    }
}

// A click on a heading: each click sorts the whole list (the second click on
// the same heading reverses it).
void sortByHeading(benchmark::State& state, int column) {
    const int n = static_cast<int>(state.range(0));
    FinderBench b(n, screenOf(state));
    kb::findCustomer& f = b.show();
    f.CustomerListBox->setListIndex(n / 3);
    b.settle();
    for (auto _ : state) {
        kb::ui::UserInput::clickHeading(*f.CustomerListBox, column);
        b.settle();
    }
}
void BM_FinderSortByNumber(benchmark::State& state) { sortByHeading(state, 1); }
void BM_FinderSortByCity(benchmark::State& state) { sortByHeading(state, 2); }

void sizes(benchmark::internal::Benchmark* b) { kb::bench::windowSizes(b, "customers"); }

BENCHMARK(BM_PlainReadOfTheIndex)->Arg(50000)->Arg(100000)->ArgName("customers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderShown)->Apply(sizes);
BENCHMARK(BM_FinderShownNamesAlike)->Apply(sizes);
BENCHMARK(BM_FinderKeyInSearchField)->Apply(sizes);
BENCHMARK(BM_FinderKeyScrollsToTheRow)->Apply(sizes);
BENCHMARK(BM_FinderSortByNumber)->Apply(sizes);
BENCHMARK(BM_FinderSortByCity)->Apply(sizes);

} // namespace

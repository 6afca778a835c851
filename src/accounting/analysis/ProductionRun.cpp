#include "accounting/analysis/ProductionRun.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "accounting/analysis/ProductionTotals.h"
#include "engine/EngineOutputs.h"
#include "engine/PricingContext.h"
#include "records/AppState.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/FieldOffset.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

constexpr std::uint32_t kDueDateAt = fieldOffset(njobRec::kFields, "dueDate");
constexpr std::uint32_t kCustomerNumberAt = fieldOffset(ncompanyRec::kFields, "number");
constexpr std::uint32_t kDiscountAt = fieldOffset(ncompanyRec::kFields, "discount");
constexpr int kMiscJobStage = 9;
constexpr std::int64_t kBlockRecords = 36;  // about 256 KB
// The last sales category: a quote joined into a combined quote, or a job
// taken out of production, carries it and counts only through its combined job.
constexpr int kJoinedCategory = 20;

struct Customer {
    std::int32_t number = 0;
    std::int16_t discount = 0;
};

char typeLetter(const njobRec& job) {
    const std::string t = job.jobType();
    return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

// Every customer record's number and discount, in file order; the file is
// closed again at once.
std::vector<Customer> readCustomers() {
    std::vector<Customer> out;
    auto file = openDataStream(false, DataFolder::file("customers"));
    if (!file) return out;  // the opener has said why
    const std::int64_t count = RecordFile::count(*file, ncompanyRec::kSize);
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    RecordFile::scan(*file, ncompanyRec::kSize, count, [&](const std::uint8_t* image, std::int64_t) {
        out.push_back({detail::loadBE<std::int32_t>(image + kCustomerNumberAt),
                       detail::loadBE<std::int16_t>(image + kDiscountAt)});
        return false;
    });
    return out;
}

// The module values a pricing moves, put back however the walk ends.
class KeepWorkingQuantities {
public:
    explicit KeepWorkingQuantities(ModuleState& m) : m_(m), curQty_(m.curQty), qty_(m.qty), price_(m.price) {}
    ~KeepWorkingQuantities() {
        m_.curQty = curQty_;
        m_.qty = qty_;
        m_.price = price_;
    }
    KeepWorkingQuantities(const KeepWorkingQuantities&) = delete;
    KeepWorkingQuantities& operator=(const KeepWorkingQuantities&) = delete;

private:
    ModuleState& m_;
    std::int32_t curQty_;
    decltype(ModuleState::qty) qty_;
    decltype(ModuleState::price) price_;
};

} // namespace

std::optional<std::string> addProductionPeriod(ProductionTotals& totals, AppState& app,
                                               const ProductionPeriod& period, EngineNotifier& failures,
                                               const ProductionProgress& progress) {
    const std::vector<Customer> customers = readCustomers();
    const auto customerCount = static_cast<std::int64_t>(customers.size());

    KeepWorkingQuantities keep(app);
    njobRec lgrec;  // the history record just read
    njobRec job;    // the job being priced again
    rateRec time, cost;
    EngineOutputs outputs;
    PricingContext ctx{job, app.std, app.dig, app, time, cost, outputs, failures, 0};
    std::int32_t customer = 0;  // the customer whose history is read
    std::optional<std::string> refused;
    // Adds the job being priced; a damaged amount stops the walk, naming it.
    auto gather = [&](std::int32_t quantity) {
        if (gatherData(totals, ctx, quantity)) return;
        refused = "Job " + std::to_string(job.jobNumber()) + " in the history of customer " +
                  std::to_string(customer) +
                  " holds an amount too large to add up in the production analysis. Nothing was shown. "
                  "Please check that job's prices.";
    };

    // One history record: counted when it lies in the period.
    auto visit = [&](DataStream& history, const std::uint8_t* image) {
        const std::int64_t due = detail::loadBE<std::uint32_t>(image + kDueDateAt);
        if (due < period.first || due > period.last) return;
        std::memcpy(lgrec.data(), image, njobRec::kSize);
        const char type = typeLetter(lgrec);
        if (lgrec.status() == kMiscJobStage || type == 'M') return;
        const std::int32_t quantity = lgrec.quantity(1);
        if (type == 'C') {
            // Counted through the jobs it joins, looked up in the same
            // history, whatever their own due date and category.
            for (int i = 0; i <= 3 && !refused; ++i) {
                const std::int32_t joined = lgrec.combinedJobNums(i);
                if (joined > 0 && JobStore::scanRecords(history, job, joined)) gather(quantity);
            }
            return;
        }
        if (lgrec.category() >= kJoinedCategory) return;
        job = lgrec;
        gather(quantity);
    };

    std::vector<std::uint8_t> block;
    std::int64_t read = 0;
    for (const Customer& c : customers) {
        ++read;
        if (progress) progress(read, customerCount, "Reading data for Customer #" + std::to_string(c.number));
        if (c.number <= 0) continue;
        const std::filesystem::path file = JobStore::pair(c.number).records;
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        auto history = openDataStream(false, file);
        if (!history) continue;  // the opener has said why
        customer = c.number;
        ctx.customerDiscount = c.discount;
        const std::int64_t jobs = RecordFile::count(*history, njobRec::kSize);
        // Whole records only, in blocks, into a buffer that serves every
        // customer (most histories are short).
        for (std::int64_t i = 0; i < jobs;) {
            const std::int64_t want = std::min<std::int64_t>(jobs - i, kBlockRecords);
            const std::size_t bytes = static_cast<std::size_t>(want) * njobRec::kSize;
            if (block.size() < bytes) block.resize(bytes);
            history->setPosition(i * static_cast<std::int64_t>(njobRec::kSize));
            const std::int64_t whole = static_cast<std::int64_t>(history->readInto(block.data(), bytes) / njobRec::kSize);
            for (std::int64_t k = 0; k < whole && !refused; ++k) visit(*history, block.data() + k * njobRec::kSize);
            if (refused) return refused;
            i += whole;
            if (whole < want) break;  // the file shrank under us: stop at what exists
        }
    }
    return std::nullopt;
}

} // namespace kb

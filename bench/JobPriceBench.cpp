// Repricing a job's six quantities must stay instant even when a price list
// does it over hundreds of quantities.

#include <benchmark/benchmark.h>

#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "engine/JobPriceRefresh.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumConvert.h"
#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/njobRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

namespace {

using namespace kb;

struct Shop {
    njobRec job;
    productionRec prod;
    myDigRec dig;
    ModuleState module;
    rateRec time;
    rateRec cost;
    EngineOutputs out;
    RecordingEngineNotifier notes;
    PricingContext ctx{job, prod, dig, module, time, cost, out, notes, 5};

    Shop() {
        prod.set_markup(20.0f);
        prod.set_paperMarkup(25.0f);
        prod.set_wasteFirstPass(5.0f);
        prod.set_wasteAddPass(3.0f);
        prod.set_wasteFold(2.0f);
        prod.set_plateMR(0, 10.0);
        prod.set_plateTime(0, 6.0);
        prod.set_plateMat(0, 4.0);
        prod.set_prePressRate(60.0);
        prod.set_pressSetup(0, 30.0);
        prod.set_pressWash(0, 15.0);
        prod.set_pressMat(0, 5.0);
        prod.set_IPH(0, 5000);
        prod.set_pressRate(0, 80.0);
        prod.set_slidePercent(10.0);
        prod.set_slideHr(8.0);
        prod.set_boxRate(20.0);
        prod.set_boxIPH(10000);
        prod.set_boxMat(15.0);
        prod.set_cutRate(40.0);
        prod.set_cutSheetsHr(2000);
        prod.set_inkCost(0, 5.0);
        prod.set_foldSetup(12.0);
        prod.set_foldIPH(4000);
        prod.set_foldRate(30.0);
        module.extraStds.set_inkCovPercent(0, 10.0);

        dig.set_stdWidth(2, 4250);
        dig.set_stdLength(2, 5500);
        dig.set_stdPaperPrice(2, 12500);
        dig.set_dMarkup(15000);
        dig.set_dPaperMarkup(10000);
        dig.set_cpmBwLetter(1, 50);
        dig.set_priceMethod(1, 2);
        dig.set_cpcBW(1, 250);
        dig.set_toner(1, 1000);
        dig.set_basicSetup(1, 2500);
        dig.set_prodDisc(1, 500);
        dig.set_clickSlide(1, 10000);

        job.set_parts(10);
        job.set_numberUp(1, 4);
        job.set_passes(1, 1);
        job.set_difficultyFactor(1, 1.0f);
        job.set_proofKind(0, 2);
        job.set_proofQty(0, 1);
        job.set_digDifficulty(1, 1);
        job.set_metalPlates(1, 4);
        job.set_nonBlackInks(1, 2);
        job.set_parallelFolds(1, 1);
        job.set_fileType(1);
        job.set_parentWidth(1, 23.0);
        job.set_parentLength(1, 35.0);
        job.set_pressGripper(1, 11.5);
        job.set_pressLength(1, 17.5);
        job.set_bracket1Price(1, toCurrency(80.0));
        job.set_finishedWidth(5.5f);
        job.set_finishedLength(8.5f);
        job.set_inkSides(1, "4/4");
        job.set_miscLinePreset(0, 42);
        job.set_miscLineBasis(0, 1);
        job.set_miscLineFirstPrice(0, toCurrency(25.0));
        job.set_miscLineAddlPrice(0, toCurrency(10.0));
        const std::int32_t quantities[5] = {1000, 500, 2000, 5000, 10000};
        for (int i = 1; i <= 5; ++i) job.set_quantity(i, quantities[i - 1]);
    }

    void makeDigital() {
        job.set_jobType("D");
        job.set_printer(1);
        job.set_inkMode(2);
        job.set_numberUp(1, 2);
        job.set_pressGripper(1, 8.5);
        job.set_pressLength(1, 11.0);
        job.set_parentWidth(1, 17.0);
        job.set_parentLength(1, 22.0);
    }
};

void BM_RefreshSheetFedJob(benchmark::State& state) {
    Shop shop;
    shop.job.set_jobType("O");
    shop.job.set_press(1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(refreshJobPrices(shop.ctx));
    }
    if (!shop.notes.failures.empty()) state.SkipWithError(shop.notes.failures.front().text.c_str());
}
BENCHMARK(BM_RefreshSheetFedJob);

void BM_RefreshDigitalJob(benchmark::State& state) {
    Shop shop;
    shop.makeDigital();
    for (auto _ : state) {
        benchmark::DoNotOptimize(refreshJobPrices(shop.ctx));
    }
    if (!shop.notes.failures.empty()) state.SkipWithError(shop.notes.failures.front().text.c_str());
}
BENCHMARK(BM_RefreshDigitalJob);

} // namespace

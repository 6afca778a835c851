// Image encode and decode of the two largest everyday records against a plain
// copy of the same bytes: the stores turn every record they touch into its
// file image and back, so this is the floor their speed rests on.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

#include "records/ncompanyRec.h"
#include "records/njobRec.h"

namespace {

template <typename R>
R filledRecord() {
    std::mt19937 gen(7);
    std::string image(R::kSize, '\0');
    for (char& c : image) c = static_cast<char>(gen() & 0xFF);
    R r;
    r.setStringValue(false, image);
    return r;
}

template <typename R>
void BM_PlainCopy(benchmark::State& state) {
    R r = filledRecord<R>();
    std::string out(R::kSize, '\0');
    for (auto _ : state) {
        std::memcpy(out.data(), r.data(), R::kSize);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * R::kSize);
}

template <typename R>
void BM_Encode(benchmark::State& state) {
    R r = filledRecord<R>();
    const bool little = state.range(0) != 0;
    for (auto _ : state) {
        std::string img = r.StringValue(little);
        benchmark::DoNotOptimize(img.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * R::kSize);
}

template <typename R>
void BM_Decode(benchmark::State& state) {
    const bool little = state.range(0) != 0;
    const std::string img = filledRecord<R>().StringValue(little);
    R r;
    for (auto _ : state) {
        r.setStringValue(little, img);
        benchmark::DoNotOptimize(r.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * R::kSize);
}

// Argument 0: the big-endian file image (what the stores use); 1: the
// little-endian in-memory image, which walks the field table to swap.
BENCHMARK_TEMPLATE(BM_PlainCopy, kb::njobRec);
BENCHMARK_TEMPLATE(BM_Encode, kb::njobRec)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Decode, kb::njobRec)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_PlainCopy, kb::ncompanyRec);
BENCHMARK_TEMPLATE(BM_Encode, kb::ncompanyRec)->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_Decode, kb::ncompanyRec)->Arg(0)->Arg(1);

} // namespace

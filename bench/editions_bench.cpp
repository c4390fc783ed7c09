// Building an edition record: one per list rebuild on the player page and one English record per
// chapter address. Compares the first record of each key in a process with the same copy of a
// record's bytes from memory, the warm records with a copy from the cache, and counts the heap
// allocations of each build.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "tirsel/bible_language.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using tirsel::bible_Language;
using Record = bible_Language::bible_Language_Class;

// Pushes the records' blocks out of the caches, so that a loop over every key reads each one from
// memory, as a key's first record in a running player does.
void evictCaches() {
  static std::vector<unsigned char> sweep(64u << 20);
  for (std::size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
  benchmark::DoNotOptimize(sweep.data());
  benchmark::ClobberMemory();
}

// The first record of each key in this process, then the second: one iteration per catalogue key,
// each read from memory (the warm loops below build one key over and over, from the cache).
void recordOfEachKey(benchmark::State& state) {
  static constexpr tirsel::Text keys[] = {
#define TIRSEL_KEY(field, key) bible_Language::field,
#include "tirsel/catalogue_keys.def"
#undef TIRSEL_KEY
  };
  evictCaches();
  std::size_t next = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    auto record = std::make_shared<const Record>(keys[next++ % std::size(keys)]);
    benchmark::DoNotOptimize(record.get());
  }
  state.counters["allocs/record"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
// Registered first: every key is met in `first` for the first time, in `later` for the second.
BENCHMARK(recordOfEachKey)->Name("recordOfEachKey/first")->Iterations(bible_Language::keyCount);
BENCHMARK(recordOfEachKey)->Name("recordOfEachKey/later")->Iterations(bible_Language::keyCount);

void buildRecord(benchmark::State& state, const char* key) {
  {
    const Record warm(key);
    benchmark::DoNotOptimize(&warm);
  }  // the key's table entry is made on first use
  const long before = allocations.load();
  for (auto _ : state) {
    auto record = std::make_shared<const Record>(key);
    benchmark::DoNotOptimize(record.get());
  }
  state.counters["allocs/record"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["bytes"] = sizeof(Record);
}
BENCHMARK_CAPTURE(buildRecord, last_group_key, "PapuaNewGuineaTokPisin");
BENCHMARK_CAPTURE(buildRecord, outside_catalogue, "Klingon");
BENCHMARK_CAPTURE(buildRecord, EnglishESV, "EnglishESV");

// The yardstick: a heap allocation of the record's size and a memcpy into it.
void memcpyRecordSize(benchmark::State& state) {
  std::vector<unsigned char> source(sizeof(Record), 1);
  for (auto _ : state) {
    auto target = std::make_unique_for_overwrite<unsigned char[]>(sizeof(Record));
    std::memcpy(target.get(), source.data(), sizeof(Record));
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(memcpyRecordSize);

// The yardstick of a key's first record: the same allocation and copy from a block of a record's
// size that is not in the cache, a block of its own for each catalogue key.
void memcpyRecordSizeFromMemory(benchmark::State& state) {
  std::vector<std::vector<unsigned char>> blocks(bible_Language::keyCount,
                                                 std::vector<unsigned char>(sizeof(Record), 1));
  evictCaches();
  std::size_t next = 0;
  for (auto _ : state) {
    auto target = std::make_unique_for_overwrite<unsigned char[]>(sizeof(Record));
    std::memcpy(target.get(), blocks[next++ % blocks.size()].data(), sizeof(Record));
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(memcpyRecordSizeFromMemory)->Iterations(bible_Language::keyCount);

void plainMemcpyRecordSize(benchmark::State& state) {
  std::vector<unsigned char> source(sizeof(Record), 1), target(sizeof(Record));
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), sizeof(Record));
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(plainMemcpyRecordSize);

void normaliseKey(benchmark::State& state) {
  const char* const inputs[] = {"PapuaNewGuineaTokPisin", "Klingon", "", "RussianSynodal"};
  const long before = allocations.load();
  for (auto _ : state)
    for (const char* input : inputs) benchmark::DoNotOptimize(bible_Language::getXMLBible(input));
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before));
}
BENCHMARK(normaliseKey);

}  // namespace

BENCHMARK_MAIN();

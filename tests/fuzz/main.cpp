// The fuzzer's way in. Without arguments the program lists its targets; otherwise:
//
//     brightmere-fuzz --target=NAME [--seeds=FOLDER] [the fuzzer's own flags, folders or files]
//
// The fuzzer passes over arguments that begin with two dashes. `--seeds` fills a folder before it starts.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "tests/fuzz/json_mutator.h"
#include "tests/fuzz/target.h"

using namespace brightmere::testing;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

std::unique_ptr<FuzzTarget> target;
std::optional<JsonMutator> jsonMutator;

class AbortOnFailure final : public EmptyTestEventListener {
    void OnTestPartResult(const TestPartResult& result) override {
        if (!result.failed()) return;
        std::cerr << result;
        std::abort();
    }
};

std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return {};
}

void WriteSeeds(const std::filesystem::path& folder, const std::vector<std::string>& seeds) {
    std::filesystem::create_directories(folder);
    for (int number = 0; const std::string& seed : seeds)
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
}

}  // namespace

/// The defaults make an input that ends in an exception three times as slow.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0:quarantine_size_mb=16:malloc_context_size=4";
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** values) {
    const std::span arguments(*values, *count);
    const auto chosen = FuzzTargets().find(Option(arguments, "--target="));
    if (chosen == FuzzTargets().end()) {
        for (const auto& [name, create] : FuzzTargets()) std::cout << name << '\n';
        std::exit(arguments.size() == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new AbortOnFailure);

    target = chosen->second();
    const std::vector<std::string> seeds = target->Seeds();
    EXPECT_THAT(seeds, Not(IsEmpty()));
    jsonMutator = JsonMutator::For(seeds);
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty()) WriteSeeds(folder, seeds);
    // The fuzzer never returns, and the target must end before the statics that it uses.
    std::atexit([] { target.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({data, data + size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (jsonMutator && seed % 2 == 0) {
        const auto changed = jsonMutator->Mutate({data, data + size}, seed);
        if (changed && changed->size() <= maxSize)
            return changed->copy(reinterpret_cast<char*>(data), maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

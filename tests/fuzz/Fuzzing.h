#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>

#include "net/TypedMap.h"
#include "platform/Guard.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

/// For LLVMFuzzerInitialize: "--seeds=FOLDER" first has the seed inputs written into that folder. Bad input is
/// dropped where it is read, so any exception that gets as far as `platform::guarded` is a finding.
inline void start(int argc, char** argv, void (*writeSeeds)(const std::filesystem::path&)) {
    constexpr std::string_view SEEDS = "--seeds=";
    for (const std::string_view argument : std::vector<std::string_view>(argv, argv + argc)) {
        if (argument.starts_with(SEEDS)) writeSeeds(argument.substr(SEEDS.size()));
    }
    static const platform::Handle faults = platform::faults().connect([](std::string_view what) {
        std::cerr << "exception: " << what << '\n';
        std::abort();
    });
}

/// Changes one value somewhere in a map. Mere byte changes would mostly break the frame around it.
class MapMutator {
public:
    explicit MapMutator(unsigned seed) : _random(seed) {}

    size_t below(size_t count) { return _random() % count; }

    void mutate(net::TypedMap& map) {
        if (map.entries().empty()) return;
        net::TypedMap::Entry entry = map.entries()[below(map.entries().size())];
        std::visit([this](auto& value) { mutate(value); }, entry.value);
        switch (below(16)) {
            case 0: map.remove(entry.key); break;
            case 1: map.setBoolean(entry.key, true); break;
            default: map.set(entry.key, entry.value);
        }
    }

    void mutate(bool& value) { value = !value; }

    void mutate(int& value) {
        constexpr int EXTREMES[] = {INT_MIN, INT_MAX, -1, 0, 1'000'000};
        value = below(3) == 0 ? EXTREMES[below(std::size(EXTREMES))] : static_cast<int>(below(34)) - 3;
    }

    void mutate(std::string& text) {
        const size_t size = text.size();
        text.resize(size + 32);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    }

    template <typename Item>
    void mutate(std::vector<Item>& items) {
        if (items.empty() || below(4) == 0) {
            items.resize(below(18), items.empty() ? Item{} : Item{items.back()});
        } else {
            mutate(items[below(items.size())]);
        }
    }

private:
    std::minstd_rand _random;
};

}  // namespace fuzz

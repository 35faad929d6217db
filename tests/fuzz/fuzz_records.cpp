// The records decoder: a decrypted records plaintext as a hostile file could hold it, then
// the counters read from what it decodes to.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/encrypted_file_store.h"
#include "platform/key_value_store.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/daily.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace rf = globequiz::records_file;
    rf::Entries entries;
    if (!rf::decode(std::span<const unsigned char>(data, size), entries)) {
        // Whatever decodes encodes back to the same bytes.
        if (rf::encode(entries) != std::vector<unsigned char>(data, data + size))
            __builtin_trap();
        globequiz::MemoryKeyValueStore store;
        for (const auto& [key, value] : entries)
            store.store(key, value);
        globequiz::RecordsState records;
        globequiz::records::load(records, store);
        for (const auto& counter : globequiz::records::kCounters) {
            const std::int32_t value = records.*counter.field;
            if (value < 0 || value > globequiz::records::kCounterMax)
                __builtin_trap();
        }
        // The statistics: never more right answers than answers, at most ten scores.
        globequiz::StatisticsState stats;
        globequiz::statistics::load(stats, store);
        for (std::size_t c = 1; c < stats.asked.size(); ++c) {
            if (stats.right[c] < 0 || stats.right[c] > stats.asked[c])
                __builtin_trap();
        }
        if (stats.lastscores.size() > globequiz::statistics::kLastGames)
            __builtin_trap();
    }
    // A daily record reads as a day played with its score and run, or as none.
    globequiz::DailyState daily;
    globequiz::daily::parse_record(std::string_view(reinterpret_cast<const char*>(data), size),
                                   daily);
    if (!daily.playedon && (daily.score != 0 || daily.run != 0))
        __builtin_trap();
    const std::int32_t value = globequiz::records::parse_counter(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (value < 0 || value > globequiz::records::kCounterMax)
        __builtin_trap();
    return 0;
}

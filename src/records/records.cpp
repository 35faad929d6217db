#include "records/records.h"

#include <cctype>
#include <limits>

namespace globequiz::records {

std::string encode_counter(std::int32_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 6)
        text.append(6 - text.size(), ' ');
    return text;
}

std::int32_t parse_counter(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i])))
        ++i;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) {
        negative = bytes[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        value = value * 10 + (bytes[i] - '0');
        if (value > kLimit + 1)
            value = kLimit + 1;
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(value > kLimit ? kLimit : value);
}

void store_counter(RecordsState& records, KeyValueStore& store, std::string_view key,
                   std::int32_t value) {
    // Pre-filling six spaces leaves exactly the padding behind the digits.
    records.writeintbytes.assign(6, ' ');
    const std::string digits = std::to_string(value);
    if (digits.size() >= records.writeintbytes.size()) {
        records.writeintbytes = digits;
    } else {
        records.writeintbytes.replace(0, digits.size(), digits);
    }
    store.store(key, records.writeintbytes);
}

void load(RecordsState& records, KeyValueStore& store) {
    records.writeintbytes.clear();
    records.writeintbytes_created = true;
    if (!store.fetch(kFirstRunMarker)) {
        records.writeintbytes = encode_counter(0);
        store.store(kFirstRunMarker, records.writeintbytes);
        for (const auto& counter : kCounters)
            store.store(counter.key, records.writeintbytes);
    }
    for (const auto& counter : kCounters) {
        if (auto bytes = store.fetch(counter.key)) {
            records.*counter.field = parse_counter(*bytes);
        } else {
            // An interrupted first run can leave the marker without every counter.
            records.*counter.field = 0;
            store_counter(records, store, counter.key, 0);
        }
    }
}

}  // namespace globequiz::records

#include "json.h"

#include <cstdio>

namespace globequiz::sim {

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;  // UTF-8 passes through as it is
                }
        }
    }
    out += '"';
    return out;
}

void JsonObject::name(std::string_view name) {
    if (text_.size() > 1) text_ += ',';
    text_ += json_string(name);
    text_ += ':';
}

JsonObject& JsonObject::field(std::string_view field_name, std::string_view text) {
    name(field_name);
    text_ += json_string(text);
    return *this;
}

JsonObject& JsonObject::number_field(std::string_view field_name, long long number) {
    name(field_name);
    text_ += std::to_string(number);
    return *this;
}

JsonObject& JsonObject::field(std::string_view field_name, const std::vector<std::string>& texts) {
    name(field_name);
    text_ += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) text_ += ',';
        text_ += json_string(texts[i]);
    }
    text_ += ']';
    return *this;
}

}  // namespace globequiz::sim

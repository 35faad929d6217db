#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <utility>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/regular_file.h"

namespace globequiz {
namespace {

// Far more than any settings file needs.
constexpr std::size_t kMostSettingsBytes = 64 * 1024;

struct SettingName {
    std::string_view name;
    std::string_view variable;
    std::string Settings::*field;
};

constexpr std::array<SettingName, 3> kSettingNames{{
    {"ad_application_id", "GLOBEQUIZ_AD_APP_ID", &Settings::ad_application_id},
    {"ad_interstitial_id", "GLOBEQUIZ_AD_INTERSTITIAL_ID", &Settings::ad_interstitial_id},
    {"records_key", "GLOBEQUIZ_RECORDS_KEY", &Settings::records_key},
}};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

bool is_hex_key(std::string_view text) {
    if (text.size() != 64)
        return false;
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

// What is wrong with a value for a setting, or empty.
std::string check_value(const SettingName& setting, std::string_view value) {
    if (value.empty())
        return std::string(setting.name) + " has no value";
    for (char c : value) {
        if (is_space(c))
            return "the value of " + std::string(setting.name) + " contains a space";
    }
    if (setting.field == &Settings::records_key && !is_hex_key(value)) {
        return "records_key must be 64 hex digits, got " + std::to_string(value.size()) +
               " characters";
    }
    return {};
}

std::string known_names() {
    std::string names;
    for (const auto& setting : kSettingNames) {
        if (!names.empty())
            names += ", ";
        names += setting.name;
    }
    return names;
}

std::optional<std::filesystem::path> folder_under(const EnvironmentLookup& environment,
                                                  std::string_view xdg_variable,
                                                  std::string_view home_relative) {
    if (auto xdg = environment(xdg_variable); xdg && !xdg->empty()) {
        std::filesystem::path base(*xdg);
        if (base.is_absolute())
            return base / "globequiz";
    }
    if (auto home = environment("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / home_relative / "globequiz";
    }
    return std::nullopt;
}

}  // namespace

std::string SettingsProblem::text() const {
    if (line > 0)
        return source + ":" + std::to_string(line) + ": " + message;
    return source + ": " + message;
}

EnvironmentLookup process_environment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

SettingsResult parse_settings(std::string_view text, std::string_view source) {
    SettingsResult result;
    std::array<int, kSettingNames.size()> set_on_line{};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        auto problem = [&](std::string message) {
            result.problems.push_back({std::string(source), number, std::move(message)});
        };
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problem("expected a line of the form 'name = value'");
            continue;
        }
        const std::string_view name = trim(line.substr(0, equals));
        const std::string_view value = trim(line.substr(equals + 1));
        if (name.empty()) {
            problem("no setting name before '='");
            continue;
        }
        std::size_t index = 0;
        while (index < kSettingNames.size() && kSettingNames[index].name != name)
            ++index;
        if (index == kSettingNames.size()) {
            problem("unknown setting '" + std::string(name) + "' (the settings are " +
                    known_names() + ")");
            continue;
        }
        const SettingName& setting = kSettingNames[index];
        if (std::string fault = check_value(setting, value); !fault.empty()) {
            problem(fault);
            if (setting.field == &Settings::records_key)
                result.settings.records_key_unusable = true;
            continue;
        }
        if (set_on_line[index] != 0) {
            problem(std::string(name) + " is set again; the value of line " +
                    std::to_string(set_on_line[index]) + " is kept");
            continue;
        }
        set_on_line[index] = number;
        result.settings.*setting.field = std::string(value);
    }
    return result;
}

namespace {

// The JSON library's own tree builder, told not to throw where the text stops being JSON:
// it keeps the byte instead. (A host edits its settings file by hand, and the browser build
// catches no exception: one thrown would stop the game rather than be told.)
struct TreeOrStop : nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    explicit TreeOrStop(nlohmann::json& tree) : json_sax_dom_parser(tree, false) {}
    template <class Exception>
    bool parse_error(std::size_t byte, const std::string&, const Exception&) {
        stopped_at = byte;
        return false;
    }
    std::optional<std::size_t> stopped_at;
};

}  // namespace

SettingsResult parse_settings_json(std::string_view text, std::string_view source) {
    SettingsResult result;
    auto problem = [&](int line, std::string message) {
        result.problems.push_back({std::string(source), line, std::move(message)});
    };
    nlohmann::json json;
    TreeOrStop tree(json);
    nlohmann::json::sax_parse(text, &tree);
    if (tree.stopped_at) {
        // The line of the byte where the text stopped making sense.
        const std::size_t at = std::min<std::size_t>(*tree.stopped_at, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
        problem(static_cast<int>(line), "not valid JSON");
        return result;
    }
    if (!json.is_object()) {
        problem(0, "expected a JSON object of settings");
        return result;
    }
    for (const auto& [name, value] : json.items()) {
        const SettingName* setting = nullptr;
        for (const auto& candidate : kSettingNames) {
            if (candidate.name == name && candidate.field != &Settings::records_key)
                setting = &candidate;
        }
        if (!setting) {
            problem(0, "unknown setting '" + name +
                           "' (the settings are ad_application_id, ad_interstitial_id)");
            continue;
        }
        if (!value.is_string()) {
            problem(0, name + " must be a text");
            continue;
        }
        const std::string& text_value = value.get_ref<const std::string&>();
        if (text_value.empty())
            continue;
        if (std::string fault = check_value(*setting, text_value); !fault.empty()) {
            problem(0, fault);
            continue;
        }
        result.settings.*setting->field = text_value;
    }
    return result;
}

SettingsResult load_settings(const std::filesystem::path& config_folder,
                             const EnvironmentLookup& environment) {
    const std::filesystem::path file = config_folder / kSettingsFileName;
    SettingsResult result;
    FileRead read = read_regular_file(file, kMostSettingsBytes);
    if (read.bytes) {
        result = parse_settings(*read.bytes, file.string());
    } else if (read.error != "does not exist") {
        result.problems.push_back(
            {file.string(), 0, "cannot read the settings file: it " + read.error});
    }
    for (const auto& setting : kSettingNames) {
        auto value = environment(setting.variable);
        if (!value || value->empty())
            continue;
        if (std::string fault = check_value(setting, *value); !fault.empty()) {
            result.problems.push_back(
                {"environment variable " + std::string(setting.variable), 0, fault});
            if (setting.field == &Settings::records_key)
                result.settings.records_key_unusable = true;
            continue;
        }
        result.settings.*setting.field = *value;
    }
    return result;
}

std::optional<std::string> startup_refusal(const SettingsResult& result) {
    if (!result.settings.records_key_unusable)
        return std::nullopt;
    return "the records key given in the settings is not usable (see above); the game stops "
           "here and leaves the records as they are: correct the key, or remove it to use the "
           "key file";
}

std::optional<Settings> startup_settings(std::string_view program, std::ostream& errors,
                                         const EnvironmentLookup& environment) {
    SettingsResult result;
    if (auto config = default_config_folder(environment))
        result = load_settings(*config, environment);
    for (const SettingsProblem& problem : result.problems)
        errors << problem.text() << '\n';
    if (auto refusal = startup_refusal(result)) {
        errors << program << ": " << *refusal << '\n';
        return std::nullopt;
    }
    return std::move(result.settings);
}

std::optional<std::filesystem::path> default_config_folder(const EnvironmentLookup& environment) {
    return folder_under(environment, "XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> default_data_folder(const EnvironmentLookup& environment) {
    return folder_under(environment, "XDG_DATA_HOME", ".local/share");
}

}  // namespace globequiz

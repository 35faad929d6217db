#include "shell/controls.h"

#include <cassert>
#include <utility>

namespace globequiz {

namespace {
std::pair<std::string, Controls::Touch> key(std::string_view control, Controls::Touch touch) {
    return {std::string(control), touch};
}
}  // namespace

void Controls::attach(std::string_view control, Handler handler, Touch touch) {
    handlers_.try_emplace(key(control, touch), std::move(handler));
}

void Controls::detach(std::string_view control, Touch touch) {
    handlers_.erase(key(control, touch));
}

bool Controls::attached(std::string_view control, Touch touch) const {
    return handlers_.count(key(control, touch)) != 0;
}

std::vector<std::string> Controls::attached_controls() const {
    std::vector<std::string> names;
    for (const auto& [key, handler] : handlers_) {
        if (names.empty() || names.back() != key.first)
            names.push_back(key.first);
    }
    return names;
}

bool Controls::deliver(std::string_view control, Touch touch) {
    auto it = handlers_.find(key(control, touch));
    if (it == handlers_.end())
        return false;
    // The handler usually detaches itself; run a copy so that erasing it is safe.
    Handler handler = it->second;
    handler();
    return true;
}

void Controls::set_aside() {
    assert(!aside_ && "one dialog at a time");
    set_aside_ = std::move(handlers_);
    handlers_.clear();
    aside_ = true;
}

void Controls::bring_back() {
    if (!aside_)
        return;
    handlers_ = std::move(set_aside_);
    set_aside_.clear();
    aside_ = false;
}

}  // namespace globequiz

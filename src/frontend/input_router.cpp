/*
 * Turns pointer and key events into taps and touch-downs on the engine's named controls. A press
 * is remembered by control name and becomes a tap when released over the same control, while keys
 * work through a focus that steps along the controls the engine would take. Both ways end in send,
 * where the engine is called. Presses, hover and focus belong to one screen and overlay, so sync
 * runs before a press, release or key is handled and again after each send.
 */
#include "frontend/input_router.h"
#include "names/piece_names.h"

#include <algorithm>
#include <array>

namespace globequiz::frontend {

namespace {

// Indexed by the Key value itself, so answer_a to answer_d must be 0 to 3 in the enum, in this
// order.
constexpr std::array<std::string_view, 4> kAnswerControls{piece::ButtonA, piece::ButtonB,
                                                          piece::ButtonC, piece::ButtonD};

}  // namespace

// Finds the topmost visible control at a point, or null. It does not ask whether the engine would
// take it now, so a control that is refused still covers those beneath it.
const layout::Piece* InputRouter::control_at(double x, double y) const {
    const layout::Piece* best = nullptr;
    for (const layout::Piece& p : layouts_.screen(engine_.screen()).pieces) {
        if (!p.takes_input() || !p.rect.contains(x, y) || !layout::shown(engine_.view(), p.name))
            continue;
        // Later pieces of equal z lie on top.
        if (!best || p.z >= best->z)
            best = &p;
    }
    return best;
}

// Unlike control_at, this leaves out controls that the engine would refuse at present, so the list
// can change while the screen stays the same.
std::vector<const layout::Piece*> InputRouter::focusable() const {
    std::vector<const layout::Piece*> out;
    for (const layout::Piece* p : layouts_.controls(engine_.screen())) {
        if (layout::shown(engine_.view(), p->name) &&
            (engine_.takes(p->name) || engine_.takes_touch_down(p->name)))
            out.push_back(p);
    }
    return out;
}

bool InputRouter::send(const std::string& control, bool touch_down) {
    const bool taken = touch_down ? engine_.touch_down(control) : engine_.tap(control);
    if (taken) {
        ++taken_;
        last_taken_ = control;
    }
    // Run even after a refusal; it costs two comparisons when nothing has changed.
    sync();
    return taken;
}

void InputRouter::pointer_move(double x, double y) {
    const layout::Piece* control = control_at(x, y);
    hovered_ = control ? control->name : std::string();
}

std::string InputRouter::hovered() const {
    // Asked at reading time, because a control can stop being taken while the mouse rests on it.
    return !hovered_.empty() && engine_.takes(hovered_) ? hovered_ : std::string();
}

std::vector<std::string> InputRouter::pressed() const {
    std::vector<std::string> out;
    for (const auto& [pointer, control] : pressed_) {
        // Two fingers on one control give its name once.
        if (engine_.takes(control) && std::find(out.begin(), out.end(), control) == out.end())
            out.push_back(control);
    }
    return out;
}

void InputRouter::sync() {
    if (engine_.screen() == screen_ && engine_.overlay() == overlay_)
        return;
    const bool same_screen = engine_.screen() == screen_;
    const Overlay was = overlay_;
    screen_ = engine_.screen();
    overlay_ = engine_.overlay();
    pressed_.clear();
    hovered_.clear();
    if (same_screen && overlay_ != Overlay::none && was == Overlay::none) {
        // A dialog opens with the focus on the choice that keeps what it covers ("Resume"),
        // so that Enter never leaves by accident; the focus beneath comes back as it was.
        focus_beneath_ = focus_;
        const layout::Piece* resume = layouts_.control_with_role(screen_, layout::kResumeRole);
        focus_ = resume && engine_.takes(resume->name) ? resume->name : std::string();
        return;
    }
    // Closing a dialog on the same screen brings back the focus kept beneath it. A new screen, or
    // one dialog giving way to another, starts with no focus.
    focus_ = same_screen && overlay_ == Overlay::none ? focus_beneath_ : std::string();
    focus_beneath_.clear();
}

void InputRouter::pointer_down(std::int64_t pointer, double x, double y) {
    sync();
    const layout::Piece* control = control_at(x, y);
    if (!control) {
        pressed_.erase(pointer);
        return;
    }
    if (control->touch_down && engine_.takes_touch_down(control->name)) {
        // The control acts on the press itself, so no press is kept and the release sends nothing
        // more.
        pressed_.erase(pointer);
        send(control->name, true);
        return;
    }
    pressed_[pointer] = control->name;
}

void InputRouter::pointer_up(std::int64_t pointer, double x, double y) {
    sync();
    const auto found = pressed_.find(pointer);
    if (found == pressed_.end())
        return;
    // Copied, because the entry is erased next and sync, run by send, may clear the whole map.
    const std::string pressed = found->second;
    pressed_.erase(found);
    const layout::Piece* control = control_at(x, y);
    // Sliding off before letting go calls the tap off: the press is already forgotten, and nothing
    // is sent.
    if (control && control->name == pressed)
        send(pressed, false);
}

void InputRouter::pointer_cancel(std::int64_t pointer) {
    pressed_.erase(pointer);
}

bool InputRouter::activate(const layout::Piece& control) {
    return send(control.name, engine_.takes_touch_down(control.name));
}

void InputRouter::move_focus(int step) {
    const auto controls = focusable();
    if (controls.empty()) {
        focus_.clear();
        return;
    }
    const auto at = std::find_if(controls.begin(), controls.end(),
                                 [&](const layout::Piece* p) { return p->name == focus_; });
    const int n = static_cast<int>(controls.size());
    int index = 0;
    if (at == controls.end()) {
        // With no focus, or one on a control no longer offered, stepping forward starts at the
        // first control and stepping back at the last.
        index = step > 0 ? 0 : n - 1;
    } else {
        // Wraps at both ends. The added n is needed because % keeps the sign: with four controls,
        // one back from 0 gives -1 % 4 = -1, then 3.
        index = ((static_cast<int>(at - controls.begin()) + step) % n + n) % n;
    }
    focus_ = controls[static_cast<std::size_t>(index)]->name;
}

bool InputRouter::key(Key key) {
    sync();
    const Screen screen = engine_.screen();
    switch (key) {
        case Key::answer_a:
        case Key::answer_b:
        case Key::answer_c:
        case Key::answer_d: {
            if (screen != Screen::game)
                return false;
            return send(std::string(kAnswerControls[static_cast<std::size_t>(key)]), false);
        }
        case Key::next:
            move_focus(1);
            return !focus_.empty();
        case Key::previous:
            move_focus(-1);
            return !focus_.empty();
        case Key::activate: {
            // Tries the focused control first, then one that acts on touch-down, and otherwise
            // only moves the focus.
            const auto controls = focusable();
            for (const layout::Piece* p : controls) {
                if (p->name == focus_)
                    return activate(*p);
            }
            // The splash screen's start needs no focus; elsewhere the first press shows
            // where the focus is, so that Enter never acts on a control the player cannot see.
            for (const layout::Piece* p : controls) {
                if (engine_.takes_touch_down(p->name))
                    return activate(*p);
            }
            move_focus(1);
            return !focus_.empty();
        }
        case Key::escape: {
            // A dialog's "Resume" closes it; the in-game menu asks before leaving the game;
            // elsewhere the screen's back control.
            if (const layout::Piece* resume =
                    layouts_.control_with_role(screen, layout::kResumeRole);
                resume && engine_.takes(resume->name))
                return send(resume->name, false);
            // On a screen with a menu control the answer is whatever send returns, and the back
            // control is not tried even if the menu is refused.
            if (const layout::Piece* menu = layouts_.control_with_role(screen, layout::kMenuRole))
                return send(menu->name, false);
            for (const layout::Piece* p : focusable()) {
                if (p->role == layout::kBackRole)
                    return activate(*p);
            }
            return false;
        }
    }
    return false;
}

}  // namespace globequiz::frontend

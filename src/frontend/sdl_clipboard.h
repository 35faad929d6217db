#pragma once

#include <string_view>

#include "platform/share_target.h"

namespace globequiz::frontend {

// The window shares through the system clipboard, SDL's once its video subsystem runs.
class SdlClipboard final : public ShareTarget {
  public:
    Result share(std::string_view text) override;
};

}  // namespace globequiz::frontend

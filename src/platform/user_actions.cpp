#include "platform/user_actions.h"

#include <atomic>

namespace velmora {

namespace {
std::atomic<uint64_t> gUserActions{0};
}

uint64_t UserActions() { return gUserActions.load(std::memory_order_relaxed); }
void CountUserAction() { gUserActions.fetch_add(1, std::memory_order_relaxed); }

}  // namespace velmora

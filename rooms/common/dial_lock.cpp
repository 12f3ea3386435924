#include "rooms/common/dial_lock.h"

namespace rooms {

DialLock::DialLock(rt::Clip& owner, RowD row) : owner_(owner), row_(std::move(row)) {}
DialLock::~DialLock() = default;
void DialLock::start() {}
void DialLock::arm() {}
void DialLock::disarm(bool) {}
void DialLock::press(const rt::Event&) {}
void DialLock::turn(int) {}
void DialLock::runFollowUp() {}
void DialLock::reset() {}
int DialLock::face(int) const { return 0; }
bool DialLock::onAnswer() const { return false; }

}  // namespace rooms

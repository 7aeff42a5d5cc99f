/*
 * Stores the identity the connector gives a unit on entry, overwriting any earlier one.
 */
#include "action/match/room/OfflineSync.h"

namespace Qorv {

void OfflineSync::Init(int viewIdValue, std::string nickNameValue, int teamValue, bool isMineValue) {
    viewId = viewIdValue;
    nickName = std::move(nickNameValue);
    team = teamValue;
    isMine = isMineValue;
}

} // namespace Qorv

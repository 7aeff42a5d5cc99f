/*
 * Empty defaults, so an adapter overrides only the event kind it handles.
 */
#include "services/analytics/AnalitycsBase.h"

namespace Qorv {

void AnalitycsBase::SendEvent(std::string_view, const Engine::ValueDict&) {}

void AnalitycsBase::SendADS(std::string_view, const Engine::ValueDict&) {}

} // namespace Qorv

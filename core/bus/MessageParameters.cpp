/*
 * Copies, moves and grows the parameter array and writes its debug text. The elements sit either
 * all in local, with count telling how many, or all in the vector behind spill, with count at 0.
 * Growing past the inline slots switches to spill, and Reserve never switches back.
 */
#include "core/bus/MessageParameters.h"

namespace Qorv {

MessageParameters::MessageParameters(const MessageParameters& other) {
    if (other.spill) {
        spill = std::make_unique<std::vector<MessageParameter>>(*other.spill);
        return;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = other.local[i];
    count = other.count;
}

MessageParameters::MessageParameters(MessageParameters&& other) noexcept {
    if (other.spill) {
        spill = std::move(other.spill);
        return;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = std::move(other.local[i]);
    count = other.count;
    // The moved slots are already empty; without this the source would still report them as null
    // elements.
    other.count = 0;
}

MessageParameters& MessageParameters::operator=(const MessageParameters& other) {
    if (this != &other) {
        // Copying first means that an exception while copying an element leaves this array
        // unchanged.
        MessageParameters copy(other);
        *this = std::move(copy);
    }
    return *this;
}

MessageParameters& MessageParameters::operator=(MessageParameters&& other) noexcept {
    if (this == &other) return *this;
    // Destroys the old values now; otherwise slots beyond the new count would keep theirs alive
    // unseen.
    for (uint32_t i = 0; i < count; ++i) local[i] = MessageParameter();
    count = 0;
    spill.reset();
    if (other.spill) {
        spill = std::move(other.spill);
        return *this;
    }
    for (uint32_t i = 0; i < other.count; ++i) local[i] = std::move(other.local[i]);
    count = other.count;
    other.count = 0;
    return *this;
}

void MessageParameters::Reserve(size_t capacity) {
    if (!spill) {
        // With six slots full, Add asks for 7, so all six move before the seventh is appended.
        if (capacity <= InlineCapacity) return;
        auto moved = std::make_unique<std::vector<MessageParameter>>();
        moved->reserve(capacity);
        for (uint32_t i = 0; i < count; ++i) moved->push_back(std::move(local[i]));
        count = 0;
        spill = std::move(moved);
        return;
    }
    spill->reserve(capacity);
}

} // namespace Qorv

namespace Qorv::ExtensionMethods {

std::string ToStringDebug(const MessageParameters& parameters) {
    std::string text = "\n";
    for (size_t i = 0; i < parameters.Size(); ++i) {
        const MessageParameter& p = parameters[i];
        text += "[" + std::to_string(i) + "]";
        // Also true for a reference whose object has been destroyed.
        if (p.IsEmpty()) {
            text += "null\n";
            continue;
        }
        text += p.ToString() + " (" + p.TypeName() + ")\n";
    }
    return text;
}

} // namespace Qorv::ExtensionMethods

#pragma once

#include "data/profile/SaveKey.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace Qorv {

/// Whether the program runs inside the editor: stored-settings keys then begin with "ED_" so that
/// editor sessions never share values with a device. There is no editor in this engine; false
/// unless a tool or a test sets it.
bool RunsInEditor();
void SetRunsInEditor(bool inEditor);

/// A value a save parameter holds: a 32-bit integer, a 32-bit float or a text, nothing else.
using SaveValue = std::variant<int32_t, float, std::string>;

/// The text of a value as it appears in a key: a whole number in decimal, a float in its default
/// text form ("3", "0.5"), a text unchanged; the same on every device whatever its locale.
std::string SaveValueText(const SaveValue& value);

/// One value kept in the stored key-value settings, named by a SaveKey and optionally refined by a
/// chain of further parameters (a weapon per slot, an option per id). The last parameter of the
/// chain holds the value that is stored; the ones before it refine the key; the head's class
/// decides whether the value is stored as an integer, a float or a text.
///
/// Parameters are shared: they are made with std::make_shared, since the registry (Saves) keeps
/// every parameter read or written.
class SaveParameter : public std::enable_shared_from_this<SaveParameter> {
public:
    virtual ~SaveParameter() = default;
    SaveParameter(const SaveParameter&) = delete;
    SaveParameter& operator=(const SaveParameter&) = delete;

    /// id, " - ", KeyString, ": ", the chain's last value; the id is drawn at first use (0 to 32767).
    virtual std::string ToString();
    /// Stores the chain's value at once through the registry (Saves::Set).
    virtual void Save();
    /// The value reloaded through the registry (Saves::Get).
    virtual SaveValue Load();
    /// As Load(), except that when nothing is stored under KeyString the value read is
    /// defaultValue: it goes into the registered parameter's last element and is returned.
    virtual int32_t Load(int32_t defaultValue);
    virtual float Load(float defaultValue);
    virtual std::string Load(const std::string& defaultValue);
    /// This parameter's own value.
    virtual SaveValue Get() const = 0;
    /// Sets this parameter's own value; a value of another kind is refused (logged).
    virtual void Set(const SaveValue& value) = 0;
    /// Writes the chain's last value under KeyString into the stored settings.
    virtual void SaveToSystem() = 0;
    /// Reads the value stored under KeyString (the last value is the default for a missing key)
    /// into the chain's last parameter.
    virtual void LoadFromSystem() = 0;

    SaveKey Key() const { return key; }
    /// "ED_" inside the editor (empty otherwise), "_", FullKey. Computed at first use and then
    /// kept: later changes of the values in the chain do not move the stored key.
    const std::string& KeyString();
    /// Without a chain, the name of the key ("Credits"); with one: the key's name, "_", this
    /// parameter's own value, "_", the FullKey of the next parameter ("Weapon_1_Weapon").
    std::string FullKey() const;
    /// The value of the chain's last parameter.
    SaveValue Value() const;
    /// Sets the value of the chain's last parameter.
    void SetValue(const SaveValue& value);
    /// Appends a parameter at the end of the chain. A parameter already in the chain (or one whose
    /// own chain leads back into it) is refused with an error: the chain would never end.
    void SetDepth(std::shared_ptr<SaveParameter> parameter);
    /// The next parameter of the chain, or nullptr.
    const std::shared_ptr<SaveParameter>& Additional() const { return additional; }

protected:
    explicit SaveParameter(SaveKey saveKey) : key(saveKey) {}

    /// The chain's last parameter (this one without a chain).
    SaveParameter& Last();
    const SaveParameter& Last() const;
    /// Writes the last value as a T (the head's kind); a last value of another kind is logged.
    template <class T>
    void WriteLastAs();
    /// Reads the value stored as a T into the last element, its present value as the default.
    template <class T>
    void ReadLastAs();
    /// Logs that value does not fit this parameter, whose own kind is kindName.
    void RefuseValue(const SaveValue& value, const char* kindName) const;

    SaveKey key = SaveKey::None;
    std::shared_ptr<SaveParameter> additional;
    std::string keyString;
    // A number for log lines only; -1 until first drawn.
    int32_t id = -1;

private:
    template <class T>
    T LoadAs(const T& defaultValue);
};

/// Name of a value's kind for log lines: "int", "float" or "text".
const char* SaveValueKindName(const SaveValue& value);

} // namespace Qorv

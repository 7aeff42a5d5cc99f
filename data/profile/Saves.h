#pragma once

#include "data/profile/SaveKey.h"
#include "data/profile/SaveParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// The process-wide registry of the save parameters in use. Every parameter read or written once
/// stays registered with its last known value for the rest of the run; a later read of the same
/// stored key goes through the registered parameter, so a default given then does not count.
/// The static operations act on Instance(). Main thread only.
class Saves {
public:
    virtual ~Saves() = default;

    /// Writes every registered parameter, in registration order.
    virtual void Save() = 0;
    /// Reloads every registered parameter from the stored settings.
    virtual void Load() = 0;
    /// Whether a registered parameter has that KeyString.
    virtual bool Contains(const std::string& key) const;
    /// The first registered parameter whose KeyString is key; false (and parameter emptied) when none.
    virtual bool TryGetValue(const std::string& key, std::shared_ptr<SaveParameter>& parameter) const;
    /// Stores the parameter's value at once: copied into the registered parameter of the same key,
    /// or the parameter itself is registered; then written into the stored settings.
    virtual void SetParameter(const std::shared_ptr<SaveParameter>& parameter);
    /// Appends to the registry without testing for duplicates.
    virtual void AddParameter(const std::shared_ptr<SaveParameter>& parameter);

    /// The registry of the process, made at first use (always the stored-settings registry).
    static Saves& Instance();
    /// Forgets every registered parameter (the stored settings keep their values): a fresh start
    /// for tests.
    static void ResetInstance();

    /// The value of the registered parameter with the same KeyString (the given one is registered
    /// when none is), reloaded from the stored settings; a missing stored key keeps its value.
    static SaveValue Get(const std::shared_ptr<SaveParameter>& parameter);
    /// Stores the parameter's value at once (SetParameter of the instance).
    static void Set(const std::shared_ptr<SaveParameter>& parameter);
    /// The value stored under the key, read through a parameter of the default's kind holding the
    /// default. A registered parameter of another kind is logged and gives the default.
    static int32_t Get(SaveKey key, int32_t defaultValue);
    static float Get(SaveKey key, float defaultValue);
    static std::string Get(SaveKey key, const std::string& defaultValue);
    /// Stores a value under the key at once, through a parameter of the value's kind.
    static void Set(SaveKey key, int32_t value);
    static void Set(SaveKey key, float value);
    static void Set(SaveKey key, const std::string& value);

    /// The registered parameter of the same KeyString, or the given one, registered now.
    std::shared_ptr<SaveParameter> GetParameter(const std::shared_ptr<SaveParameter>& parameter);

protected:
    Saves() = default;

    /// Registered parameters in registration order; only grows.
    std::vector<std::shared_ptr<SaveParameter>> parameters;

private:
    // KeyString -> the first parameter registered under it: lookups stay cheap as the list grows.
    std::unordered_map<std::string, std::shared_ptr<SaveParameter>> firstByKey;
};

} // namespace Qorv

/*
 * Holds the one process-wide settings store and forwards flushes to it.
 */
#include "engine/Settings.h"

#include "engine/ISettingsStore.h"
#include "engine/MemorySettings.h"

namespace Engine {

namespace {

std::unique_ptr<ISettingsStore>& CurrentStore() {
    // Built on first use, so a store exists however early it is asked for.
    static std::unique_ptr<ISettingsStore> store = std::make_unique<MemorySettings>();
    return store;
}

} // namespace

ISettingsStore& Settings::Current() { return *CurrentStore(); }

std::unique_ptr<ISettingsStore> Settings::SetCurrent(std::unique_ptr<ISettingsStore> store) {
    if (!store) store = std::make_unique<MemorySettings>();
    // After the swap the parameter holds the previous store, whose ownership goes to the caller.
    std::swap(store, CurrentStore());
    return store;
}

bool Settings::FlushIfDirty() { return Current().FlushIfDirty(); }

bool Settings::Flush() { return Current().Flush(); }

} // namespace Engine

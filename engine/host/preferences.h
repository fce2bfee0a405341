// The device's key/value store: preferences.json in the data folder, read on first use. Main thread only.
#pragma once

#include <string>

namespace Engine::Preferences {

// A key that is absent, or holds another type, answers the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the changes atomically; quitting does so too. A failure is logged, and the next call tries again.
void Save();

// Whether the file was found damaged, and set aside, when this run read it.
bool WasSetAside();

// Forgets what is in memory, as a restart would.
void Reload();

}  // namespace Engine::Preferences

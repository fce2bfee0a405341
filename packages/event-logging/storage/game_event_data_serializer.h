// The form of an event's file: JSON, compressed with gzip, encrypted with AES-CBC. Any thread may use it.
#pragma once

#include "engine/core/bytes.h"
#include "packages/event-logging/event_data.h"

namespace Korvin::Analytics::EventLogging {

class IGameEventDataSerializable {
public:
    virtual ~IGameEventDataSerializable() = default;
    virtual Engine::Bytes Serialize(const GameEventLogData& event) const = 0;
    virtual GameEventLogData Deserialize(Engine::ByteView data) const = 0;
};

class GameEventDataSerializer final : public IGameEventDataSerializable {
public:
    // Takes its key and initialisation vector from the settings; a wrong length is an ArgumentException.
    GameEventDataSerializer();

    Engine::Bytes Serialize(const GameEventLogData& event) const override;
    // Throws InvalidDataException for damaged data.
    GameEventLogData Deserialize(Engine::ByteView data) const override;

private:
    std::string key, initializationVector;
};

}  // namespace Korvin::Analytics::EventLogging

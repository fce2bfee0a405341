// Whatever the realtime peer sends is an envelope or an error of the engine's family. The first byte chooses
// how many layers the input is wrapped in first, since chance never gets past the cipher's marker.

#include "packages/nimbra-client/net/message_coding.h"
#include "packages/nimbra-core/wire/tea_crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Nimbra::V2;
    using enum Engine::WebSocketMessageType;
    if (size == 0) return 0;
    const bool isBinary = data[0] & 1, isEnciphered = data[0] & 2;
    Engine::Bytes payload(data + 1, data + size);
    if (isEnciphered)
        payload = isBinary ? Core::TEACrypto::EncryptBytes(payload)
                           : Core::TEACrypto::Encrypt(payload).value_or("");
    try {
        Client::MessageCoding::Decode({isBinary ? Binary : Text, std::move(payload)});
    } catch (const Engine::Exception&) {
    }
    return 0;
}

#include "packages/nimbra-client/net/message_coding.h"

#include "engine/core/strings.h"
#include "packages/nimbra-core/wire/kor_compressor.h"
#include "packages/nimbra-core/wire/tea_crypto.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

WebSocketMessage MessageCoding::Encode(const KorWebSocketRpcRequest& request, int compressThreshold) {
    const std::string json = ToJsonText(request);
    if (std::cmp_less(Utf16Length(json), compressThreshold))
        return {WebSocketMessageType::Text, *TEACrypto::Encrypt(json)};
    return {WebSocketMessageType::Binary,
            TEACrypto::EncryptBytes(KorCompressor::Compress(json, CompressionLevel::Fastest))};
}

KorWebSocketRpcResponse MessageCoding::Decode(const WebSocketMessage& message) {
    const std::string json = message.Type == WebSocketMessageType::Binary
                                 ? KorCompressor::Decompress(TEACrypto::DecryptBytes(message.Data))
                                 : TEACrypto::Decrypt(message.Data).value_or("");
    return FromJsonText<KorWebSocketRpcResponse>(json);
}

}  // namespace Nimbra::V2::Client

// Raw bytes are held in strings, so that files, bodies and texts pass to each other without copies.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

using Bytes = std::string;
using ByteView = std::string_view;

// The views that C libraries such as OpenSSL take.
inline const unsigned char* UnsignedData(ByteView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableUnsignedData(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace Engine

#include "packages/nimbra-core/wire/kor_compressor.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/core/thread_pool.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {

std::uint32_t QualityOf(CompressionLevel level) {
    if (level == CompressionLevel::Optimal) return 11;
    return level == CompressionLevel::Fastest ? 1 : 0;
}

// The codec's view of one input, and of an output that it keeps until it is taken.
struct Cursor {
    explicit Cursor(ByteView input)
        : Left(input.size()), Next(reinterpret_cast<const std::uint8_t*>(input.data())) {}

    std::size_t Left;
    const std::uint8_t* Next;
    std::size_t Room = 0;
};

template <class State>
ByteView TakeOutput(const std::uint8_t* (*take)(State*, std::size_t*), State* state) {
    std::size_t size = 0;
    const std::uint8_t* data = take(state, &size);
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

Bytes KorCompressor::Compress(std::string_view payload, CompressionLevel compressionLevel) {
    const std::unique_ptr<BrotliEncoderState, decltype(&BrotliEncoderDestroyInstance)> owner(
        BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), BrotliEncoderDestroyInstance);
    BrotliEncoderState* encoder = owner.get();
    BrotliEncoderSetParameter(encoder, BROTLI_PARAM_QUALITY, QualityOf(compressionLevel));

    Cursor cursor(payload);
    Bytes output;
    for (bool flushed = false; !flushed;) {
        if (!BrotliEncoderCompressStream(encoder, BROTLI_OPERATION_FLUSH, &cursor.Left, &cursor.Next,
                                         &cursor.Room, nullptr, nullptr))
            throw InvalidOperationException("The Brotli encoder failed.");
        flushed = cursor.Left == 0 && !BrotliEncoderHasMoreOutput(encoder);
        output += TakeOutput(BrotliEncoderTakeOutput, encoder);
    }
    return output;
}

std::string KorCompressor::Decompress(ByteView bytes) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> owner(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    BrotliDecoderState* decoder = owner.get();

    Cursor cursor(bytes);
    std::string text;
    BrotliDecoderResult result{};
    do {
        result = BrotliDecoderDecompressStream(decoder, &cursor.Left, &cursor.Next, &cursor.Room, nullptr,
                                               nullptr);
        if (result == BROTLI_DECODER_RESULT_ERROR)
            throw InvalidDataException("The data is not a Brotli stream.");
        while (BrotliDecoderHasMoreOutput(decoder)) text += TakeOutput(BrotliDecoderTakeOutput, decoder);
        if (text.size() > MaxPayloadLength) throw InvalidDataException("The compressed payload is too long.");
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    return ValidUtf8(std::move(text));
}

Task<Bytes> KorCompressor::CompressAsync(std::string payload, CompressionLevel compressionLevel) {
    return OnPool(
        [payload = std::move(payload), compressionLevel] { return Compress(payload, compressionLevel); });
}

Task<std::string> KorCompressor::DecompressAsync(Bytes bytes) {
    return OnPool([bytes = std::move(bytes)] { return Decompress(bytes); });
}

}  // namespace Nimbra::V2::Core

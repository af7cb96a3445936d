#include "quenvix/input_password.h"

#include <array>

#include "common/secret_buffer.h"
#include "common/standard_input_password.h"

namespace quenvix {

InputPasswordResult ReadPasswordFromInput(PasswordInput& input) {
    InputPasswordResult result;
    if (input.IsConsole()) {
        result.outcome = InputPasswordOutcome::InputIsConsole;
        return result;
    }
    SecretBytes bytes;
    std::array<char, 4096> chunk{};
    struct WipeChunk {
        std::array<char, 4096>& chunk;
        ~WipeChunk() { WipeBytes(chunk.data(), chunk.size()); }
    } wipeChunk{chunk};
    for (;;) {
        std::size_t count = 0;
        const InputRead read = input.Read(chunk.data(), chunk.size(), count);
        if (read == InputRead::Ended) break;
        if (read == InputRead::Failed) {
            result.outcome = InputPasswordOutcome::ReadFailed;
            return result;
        }
        if (count > kMaxPasswordInputBytes - bytes.Size()) {
            result.outcome = InputPasswordOutcome::TooLong;
            return result;
        }
        // Grown ahead of need, in steps of whole chunks, so that few buffers are given up.
        if (bytes.Size() + count > bytes.Capacity()) bytes.Reserve(2 * (bytes.Size() + count));
        bytes.Append(std::string_view(chunk.data(), count));
    }
    if (DecodePasswordInput(bytes.View(), input, result.password)) {
        result.outcome = InputPasswordOutcome::Read;
    } else {
        result.outcome = bytes.View().find('\0') != std::string_view::npos ? InputPasswordOutcome::HoldsNul
                                                                           : InputPasswordOutcome::NotText;
    }
    return result;
}

}  // namespace quenvix

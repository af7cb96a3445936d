#include "quenvixw/ok_button_tip.h"

#include "common/text.h"

namespace quenvix {

std::u16string OkButtonTipText(const DirectStartProgram& program, std::u16string_view token,
                               std::u16string_view options) {
    std::u16string text(u"起動するプログラム: ");
    switch (program.lookup) {
    case ProgramLookup::Found:
        text.append(program.path);
        break;
    case ProgramLookup::NamesFolder:
        text.append(token);
        break;
    case ProgramLookup::NotFound:
        text.append(token).append(u" (見つかりません)");
        break;
    }
    if (const std::u16string_view handedOn = TrimSpaces(options); !handedOn.empty()) {
        text.append(u"\r\nQuenvix に渡すオプション: ").append(handedOn);
    }
    return text;
}

}  // namespace quenvix

/*
 * Builds settings from the fuzz input, overwrites part of a default codeplug image, then decodes
 * it, draws the screens and encodes it again. No result is compared, so a finding is a crash or a
 * sanitizer report.
 */
#include "codeplug/decoder.h"
#include "codeplug/encoder.h"
#include "editors/edit_screens.h"
#include "fuzz/fuzzing.h"

namespace tq83rd {

// Any image decodes, paints on every screen and encodes.
void fuzz(FuzzedDataProvider& input) {
    Settings settings = default_settings(pick_pager_type(input));
    settings.cgrom_kind = static_cast<CgromKind>(input.ConsumeIntegralInRange(0, 7));
    settings.firmware = static_cast<Firmware>(input.ConsumeIntegralInRange(0, 5));
    auto& image = settings.codeplug_image;
    // Bytes before start keep their defaults, as does the tail when the input runs out early.
    // Stopping at size - 1 leaves at least one byte to overwrite.
    const auto start = input.ConsumeIntegralInRange<std::size_t>(0, image.size() - 1);
    input.ConsumeData(&image[start], image.size() - start);
    // The result is dropped so that painting and encoding follow whatever decoding reports.
    static_cast<void>(decode_codeplug(settings));

    FakePc pc;
    EditContext context{pc.ui, settings};
    run_script(pc, [&] { edit_misc_info_screen(context); });
    for (int page = 0; page < CODE_PAGE_COUNT; ++page) paint_code_page(context, page);
    paint_prompts_screen(context);
    paint_alert_screen(context);
    paint_password_ota_screen(context);
    paint_features_screen(context);
    paint_more_features_screen(context);
    encode_codeplug(settings, EncodeFor::Pager);
}

}  // namespace tq83rd

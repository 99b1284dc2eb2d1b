/*
 * Fills one Config from the build's macros on the first call and hands out that same object from
 * then on.
 */
#include "app/config.h"

#include "app/build_settings.h"

namespace dm {

const Config& config() {
    static const Config settings{.helpPage = DRAVIK_HELP_PAGE,
                                 .storeListing = DRAVIK_STORE_LISTING,
                                 .storePage = DRAVIK_STORE_PAGE,
                                 .feedbackAddress = DRAVIK_FEEDBACK_ADDRESS};
    return settings;
}

}  // namespace dm

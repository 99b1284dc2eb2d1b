#include "app/config.h"

namespace dm {

const Config& config() {
    static const Config settings;
    return settings;
}

}  // namespace dm

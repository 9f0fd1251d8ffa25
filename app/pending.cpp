// Verbs whose front end has not been built yet.
#include <iostream>

#include "app/verbs.h"

namespace app {}  // namespace app

#pragma once
// All the service interfaces at once.
#include "platform/services/ads.h"
#include "platform/services/app_bridge.h"
#include "platform/services/audio.h"
#include "platform/services/calendar.h"
#include "platform/services/remote_settings.h"
#include "platform/services/social.h"
#include "platform/services/system_info.h"
#include "platform/services/url_opener.h"
#include "platform/services/vibration.h"
#include "platform/services/web.h"

/*
 * Makes the process's one notification center on the first call.
 */
#include "Notifications/DefaultNotificationCenter.h"

DefaultNotificationCenter& DefaultNotificationCenter::shared()
{
    static DefaultNotificationCenter center;
    return center;
}

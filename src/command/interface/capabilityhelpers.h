#pragma once

#include "devopt/devicefeaturelist.h"

#include <QString>

// What a device offers, decided by its feature list when the list names the feature and by its
// firmware version otherwise. The legacy handler uses them to pick data-channel ports and the
// background uploader's mode.

// The value of feature index in list, with found true, when index is not -1 and the list names it;
// otherwise false with found false.
bool featureListFlag(int index, const DevDef::DEVICE_FEATURE_LIST &featureList, bool *found);

bool supportsCustomHomeScreenBackground(int deviceType, const QString &version,
                                        const DevDef::DEVICE_FEATURE_LIST &featureList);
bool supportsSecureDownloadServer(int deviceType, const QString &version,
                                  const DevDef::DEVICE_FEATURE_LIST &featureList);
// 20194, or 0 when the device has no app service.
int appServicePort(int deviceType, const QString &version, const DevDef::DEVICE_FEATURE_LIST &featureList);
// 20110, or 0 when the device has no signage channel.
int signagePort(int deviceType, const QString &version, const DevDef::DEVICE_FEATURE_LIST &featureList);

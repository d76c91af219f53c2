#pragma once

#include "framework/services/analytics_manager.h"
#include "platform/ports/analytics.h"

/// Forwards what the framework's analytics facade hears to the analytics service.
namespace Klemo::AnalyticsLog::AnalyticsFirebase {

/// The remote N of "one run in N reports its screens". Its first letter is Cyrillic.
inline constexpr char kScreenViewFactorKey[] = "\u0421uttingScreenViewEvent";
/// N, when there is no remote one.
inline constexpr int screenViewReduceFactor = 1;

/// The start-up hook.
void Subscribe();
/// Draws anew whether screens are reported.
void RefreshCollectScreenViewEvent();
bool collectScreenView();

/// An event that cannot be converted is logged and dropped.
void Log(const std::string& event, const AnalyticsManager::Fields& fields);
/// Throws for an integer that does not fit 32 bits.
AnalyticsParameter GetParameter(const std::string& name, const AnalyticsManager::Value& value);

}  // namespace Klemo::AnalyticsLog::AnalyticsFirebase

#pragma once

/// The answer to the system's tracking question.
enum class TrackingAuthorizationStatus { NotRequired = -1, NotDetermined, Restricted, Denied, Authorized };

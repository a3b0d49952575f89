/*
 * Turns short requests from the game into calls on the engine and the device. The static helpers
 * work on what they are handed, which is either an object's clip player or animator, or plain
 * numbers. The others must belong to a component in a world, because they fetch a service from it
 * at each call. The private functions do the shared work: InUnits writes the short amounts of
 * Num2Str, VersionNumber reads both iOS version parts, and OpenSitePage joins the site's host to a
 * path.
 */
#include "game/boot_data/utility_code.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/decimal.h"
#include "engine/physics/gravity.h"
#include "engine/scene/world.h"
#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/review_prompt.h"
#include "platform/vibration.h"

namespace tide {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;
constexpr int kVibrationMilliseconds = 30;
constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;
constexpr int kThousandMillion = 1'000'000'000;

// `number` in `unit`s with two decimals. English and Japanese share this number format.
std::string InUnits(int number, int unit, char suffix) {
  const int hundredth = unit / 100;
  // Adding half a hundredth before the division rounds to the nearest: 1234 in thousands gives
  // (1234 + 5) / 10 = 123, so "1.23K", while 1235 gives 124, so "1.24K".
  const int hundredths = (number + hundredth / 2) / hundredth;
  // Rounding can carry into a fourth digit, and no further.
  if (hundredths == 100 * kThousand) return fmt::format("1,000.00{}", suffix);
  return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, suffix);
}

int VersionNumber(std::string system, int position) {
  // "iPhone OS" has to go before the single space, or its own space would be gone and it would no
  // longer match.
  for (const std::string_view word : {"iPhone OS", "iOS", " "}) {
    for (std::size_t at; (at = system.find(word)) != system.npos;) system.erase(at, word.size());
  }
  // Each turn drops one leading part: for "iOS 17.4.1", position 1 leaves "4.1", which is read as
  // 4. "iOS 17" has no dot, so position 1 gives -1.
  for (int i = 0; i < position; ++i) {
    const std::size_t dot = system.find('.');
    if (dot == system.npos) return -1;
    system.erase(0, dot + 1);
  }
  return ParseDecimal<int>(system.substr(0, system.find('.'))).value_or(-1);
}

// The sequence keeps the pointer while it waits, so the prompt must outlive it. If the request
// brings no information, nothing is launched.
Sequence AskForReview(ReviewPrompt* prompt) {
  const std::optional<std::string> information = co_await prompt->RequestFlow();
  if (information) co_await prompt->LaunchFlow(*information);
}

void OpenSitePage(const World& world, const char* path) {
  world.Service<Device>().OpenUrl(world.Service<AppConfig>().hosts.site + path);
}

}  // namespace

void UtilityCode::SetAnimation(Object& obj, std::string_view anim_str) {
  ClipPlayer& player = obj.Get<ClipPlayer>();
  // The speed belongs to the clip, so one set earlier by SetAnimationSpeed would otherwise still
  // apply.
  player.SetSpeed(anim_str, 1);
  player.Play(anim_str);
}

bool UtilityCode::CheckIsPlayAnimation(Object& obj, std::string_view anim_str) {
  return obj.Get<ClipPlayer>().IsPlaying(anim_str);
}

void UtilityCode::SetAnimationSpeed(Object& obj, std::string_view anim_str, float anim_speed) {
  obj.Get<ClipPlayer>().SetSpeed(anim_str, anim_speed);
}

void UtilityCode::StopAnimation(Object& obj, std::string_view anim_str) {
  ClipPlayer& player = obj.Get<ClipPlayer>();
  player.SetSpeed(anim_str, 1);
  player.Stop();
}

void UtilityCode::SetAnimatorPlay(Object& obj, std::string_view str) {
  obj.Get<Animator>().Play(str);
}

void UtilityCode::CrossFade(Object& obj, std::string_view str) {
  Animator& animator = obj.Get<Animator>();
  // The fade is passed as a share of the state's length: at a length of 2 it is 0.1 / 2 = 0.05.
  animator.CrossFade(str, kCrossFadeSeconds / animator.StateLength());
}

void UtilityCode::SetAnimatorStopMotion(Object& obj, float param) {
  obj.Get<Animator>().SetNormalizedTime(param);
}

std::string UtilityCode::Num2Str(int num) {
  // Negative numbers leave here too, written out in full whatever their size.
  if (num < kThousand) return std::to_string(num);
  if (num < kMillion) return InUnits(num, kThousand, 'K');
  if (num < kThousandMillion) return InUnits(num, kMillion, 'M');
  return "";
}

bool UtilityCode::HitCheck(float ax, float ay, float ar, float bx, float by, float br) {
  // Circles that just touch do not count: centres 5 apart with radii 1 and 4 give false.
  return std::hypot(bx - ax, by - ay) < ar + br;
}

// Solves the equation of a throw for its speed; `angle` is in degrees above the ground. On level
// ground, 10 away at 45 degrees, the rise is 10 and the squared cosine 0.5, so the squared speed
// is 10 times gravity.
Vec3 UtilityCode::CalcGotoTargetVelocity(const Vec3& pointA, const Vec3& pointB, float angle) {
  const Vec3 along_ground = Flat(pointB - pointA);
  const float distance = glm::length(along_ground);
  const float rise = distance * std::tan(Radians(angle));
  const float cosine = std::cos(Radians(angle));
  const float speed = std::sqrt(distance * distance * -kGravity.y /
                                (2 * cosine * cosine * (pointA.y - pointB.y + rise)));
  // If B lies on or above the straight line of the throw, the division by zero or the root of a
  // negative number gives a speed that is not finite.
  return std::isfinite(speed) ? speed * Normalized(along_ground + rise * kUp) : Vec3(0);
}

std::string UtilityCode::CheckLanguage(int /*_debug_lang*/) const {
  return IsJapanese() ? "ja" : "en";
}

bool UtilityCode::IsJapanese() const { return GetWorld().Service<Device>().Language() == "ja"; }

void UtilityCode::PlayVib(int /*param*/) const {
  GetWorld().Service<Vibration>().Vibrate(kVibrationMilliseconds);
}

bool UtilityCode::CheckNetwork() const { return GetWorld().Service<Device>().NetworkReachable(); }

std::string UtilityCode::GetNowUnixTime() const {
  return std::to_string(GetWorld().Service<Clock>().UtcSeconds());
}

// Returns at once, while the review sequence goes on by itself.
void UtilityCode::ReviewFromAOS() { Start(AskForReview(&GetWorld().Service<ReviewPrompt>())); }

void UtilityCode::OpenPrivacyPolicy() const { OpenSitePage(GetWorld(), "/privacy/"); }

void UtilityCode::OpenTermsOfUse(const std::string& /*_lang*/) const {
  OpenSitePage(GetWorld(), "/rule/");
}

int UtilityCode::GetiOSMajorVersion() const {
  return VersionNumber(GetWorld().Service<Device>().OperatingSystem(), 0);
}

int UtilityCode::GetiOSMinorVersion() const {
  return VersionNumber(GetWorld().Service<Device>().OperatingSystem(), 1);
}

bool UtilityCode::IsIPad() const {
  return GetWorld().Service<Device>().Model().find("iPad") != std::string::npos;
}

}  // namespace tide

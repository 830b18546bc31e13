/*
 * Builds a scene's advert objects and wires the booster buttons to them. A level's setup runs in a
 * fixed order: the service gets its settings, the interstitial and one rewarded advert per booster
 * kind are created, and the "+" buttons come last because each takes a reference to its kind's
 * advert. The refill table, the adverts and the button places are all looked up by IndexOf of the
 * booster kind, so they must share one order.
 */
#include "scenes/AdsObjects.h"

#include "ads/AdsInit.h"
#include "ads/InterstitialAds.h"
#include "ads/RefillButton.h"
#include "ads/RewardedAds.h"
#include "ads/RewardedAdsFreeze.h"
#include "platform/adservice/AdService.h"
#include "content/ArtBook.h"
#include "content/ArtNames.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "level/GameManager.h"
#include "scenes/LevelLayout.h"

namespace {
constexpr Vec2 PlusSize{36, 36};
constexpr int PlusFontSize = 28;
using LevelLayout::NoteBacking;
using LevelLayout::NoteFontSize;
using LevelLayout::NotePosition;
using LevelLayout::NoteSize;

// Returning the base type gives each instantiation the same signature, which lets Refills hold
// them as plain function pointers.
template <class Rewarded>
RewardedAdsBase& addRewarded(Engine& engine, std::string_view name, const AdsConfig& config) {
    GameObject& o = engine.createObject(std::string(name));
    auto& ads = o.addComponent<Rewarded>();
    ads._androidAdUnitId = config.rewardedAndroidUnit;
    ads._iOSAdUnitId = config.rewardedIOSUnit;
    return ads;
}

// A "+" that shows `advert`, dimmed while no advert is ready, with the note a press then
// shows above the gun.
void addPlusButton(Engine& engine, GameObject& parent, const std::string& name, Vec2 place,
                   Ref<RewardedAdsBase> advert) {
    GameObject& o = engine.createObject(name, &parent);
    o.setPosition(Vec3(place));
    auto& face = o.addComponent<Image>();
    face.picture = ArtBook::picture(ArtNames::Button);
    face.size = PlusSize;
    auto& refill = o.addComponent<RefillButton>();
    refill.advert = std::move(advert);
    refill.face = o.getRef<Image>();
    auto& button = o.addComponent<Button>();
    button.size = PlusSize;
    // The handler keeps a reference and looks the component up at each press, so a press after the
    // component is gone does nothing.
    button.onClick.push_back([self = o.getRef<RefillButton>()] {
        if (RefillButton* r = self.get()) r->Press();
    });
    GameObject& label = engine.createObject(std::string(name) + " Label", &o);
    // The label is a child of the button, yet it is given the same screen place again, not an
    // offset from its parent.
    label.setPosition(Vec3(place));
    auto& text = label.addComponent<Text>();
    text.text = std::string(1, '+');
    text.fontSize = PlusFontSize;
    text.size = PlusSize;
    refill.mark = label.getRef<Text>();

    GameObject& note = engine.createObject(std::string(name) + " Note", &o);
    note.setPosition(NotePosition);
    auto& backing = note.addComponent<Image>();
    backing.picture = ArtBook::picture(ArtNames::White);
    backing.size = NoteSize;
    backing.color = NoteBacking;
    GameObject& noteLine = engine.createObject(std::string(name) + " Note Text", &note);
    noteLine.setPosition(NotePosition);
    auto& line = noteLine.addComponent<Text>();
    line.text = tr("No advert available");
    line.fontSize = NoteFontSize;
    line.size = NoteSize;
    // This refers to the backing object; the text line is its child, so one reference stands for
    // the whole note.
    refill.note = note.ref();
}
// Each booster kind's refill advert, in the order of BoosterKinds, and whether it loads
// its first advert by itself when it starts.
struct Refill {
    RewardedAdsBase& (*add)(Engine&, std::string_view, const AdsConfig&);
    bool loadsWhenItStarts;
};
// Looked up by booster index. A new kind needs its own row here: the array is sized by
// BoosterCount, and a row left out would be zero-filled, with a null `add` that AddLevelAdverts
// would then call.
constexpr std::array<Refill, BoosterCount> Refills{{
    {&addRewarded<RewardedAds>, false},
    {&addRewarded<RewardedAdsFreeze>, true},
}};
}  // namespace

void AddAdsInit(Engine& engine, const AdsConfig& config) {
    engine.service<AdService>().configure(config.serviceSettings());
    // The service is configured before this check, so it receives the configuration even when an
    // existing AdsInit makes a second one unnecessary.
    if (engine.findObjectOfType<AdsInit>()) return;
    GameObject& o = engine.createObject("AdsInit");
    auto& init = o.addComponent<AdsInit>();
    init._androidGameId = config.androidGameId;
    init._iOSGameId = config.iosGameId;
    init._testMode = config.testMode;
}

void AddLevelAdverts(Engine& engine, const AdsConfig& config, const std::string& interstitialToken,
                     GameObject* hudRoot, const std::array<Vec2, BoosterCount>& plusPlaces) {
    AddAdsInit(engine, config);

    GameObject& interstitialObject = engine.createObject("InterstitialAds");
    auto& interstitial = interstitialObject.addComponent<InterstitialAds>();
    interstitial._androidAdUnitId = config.interstitialAndroidUnit;
    interstitial._iOsAdUnitId = config.interstitialIOSUnit;
    interstitial.campaignToken = interstitialToken;

    std::array<Ref<RewardedAdsBase>, BoosterCount> adverts;
    for (const BoosterKind& booster : BoosterKinds) {
        RewardedAdsBase& advert = Refills[IndexOf(booster.kind)].add(engine, booster.refillAdvert, config);
        adverts[IndexOf(booster.kind)] = advert.gameObject().getRef(advert);
    }
    // Nothing else asks for the first load of an advert that does not load when it starts
    // (the bomb's): do it in the level's first frame.
    for (const BoosterKind& booster : BoosterKinds) {
        if (Refills[IndexOf(booster.kind)].loadsWhenItStarts) continue;
        const Ref<RewardedAdsBase>& advert = adverts[IndexOf(booster.kind)];
        // The lambda captures a copy of the reference, since `advert` names an element of a local
        // array that is gone by the time the call runs. It tests the copy because the advert
        // itself may be gone too.
        engine.invoke(advert->gameObject(), 0.0f, [advert] {
            if (advert) advert->LoadAd();
        });
    }

    if (!hudRoot) {
        hudRoot = &engine.createObject("Advert Buttons");
        hudRoot->addComponent<Canvas>();
    }
    for (const BoosterKind& booster : BoosterKinds)
        addPlusButton(engine, *hudRoot, std::string(booster.refillButton), plusPlaces[IndexOf(booster.kind)],
                      adverts[IndexOf(booster.kind)]);
}

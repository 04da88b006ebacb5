/*
 * Tests how packed assets are set up, loaded, shared, cancelled and unloaded, through the
 * asynchronous ResourceManager and the synchronous ResManager. Each fixture writes a small package
 * into a temporary directory and restarts the engine on it. The package is opened later, by
 * SetUpPackage, which leaves a test room to damage the files first or to see what happens without
 * a package. Await runs the engine until a load has ended, while Launch starts a load and returns,
 * so that several can overlap. Failures show up as an AssetError, as null or as lines in the log.
 */
#include "engine/assets/asset_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_components.h"
#include "framework/assets/bundle_stream.h"
#include "framework/assets/game_stream_decryption.h"
#include "framework/assets/package_res_address.h"
#include "framework/assets/res_manager.h"
#include "framework/assets/resource_manager.h"
#include "tests/support/await.h"
#include "tests/support/engine_test.h"
#include "tools/pack/files.h"
#include "tools/pack/package/package_writer.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;

namespace lookalike {
/// Another type of the same name as the engine's.
class TextAsset final : public Asset {
public:
    using Asset::Asset;
};
}  // namespace lookalike

/// An engine whose package is a few small assets, beside the real built-in resources.
class AssetsTest : public EngineTest {
public:
    // The link and the package must be in place before RestartEngine, which starts the engine anew
    // with the changed resource directory.
    AssetsTest() {
        RegisterUiComponents();
        fs::create_directory_symlink(BuiltResourceDir() / "BuiltIn", resources.Path() / "BuiltIn");
        WritePackage();
        options.resourceDir = resources.Path();
        RestartEngine();
    }

    void WritePackage() const {
        const pack::AssetGroup texts{
            "texts", {{"note", AssetKind::Text, "hello"}, {"list", AssetKind::Text, "[1, 2]"}}};
        // Bar needs a sprite that is not in this package but among the built-in ones. Cut is JSON
        // that breaks off. Hen has a child that uses Egg, and Egg uses Hen, which closes a circle.
        const pack::AssetGroup layouts{
            "layouts",
            {{"Bar", AssetKind::Layout, R"({"components": {"Image": {"sprite": "progress_fill"}}})"},
             {"Plain", AssetKind::Layout, "{}"},
             {"Cut", AssetKind::Layout, R"({"children": [)"},
             {"Hen", AssetKind::Layout, R"({"children": [{"name": "a", "use": "Egg"}]})"},
             {"Egg", AssetKind::Layout, R"({"use": "Hen"})"}}};
        pack::WritePackage(folder, {texts, layouts});
    }

    // Throws AssetError when the package cannot be opened; the manager's package pointer is
    // followed after success alone.
    AssetPackage& SetUpPackage() {
        AssetSystem::Initialize();
        Await(*this, Manager().InitPackageAsync());
        return *Manager().ResPackage();
    }

    // Edits a file behind the manifest's back: the manifest keeps describing the bytes that the
    // packer wrote. For a change to count as damage at set-up, it has to come before SetUpPackage.
    void Change(const std::string& file, const std::function<void(std::string&)>& change) const {
        std::string bytes = pack::ReadFile(folder / file);
        change(bytes);
        pack::WriteFile(folder / file, bytes);
    }

    static ResourceManager& Manager() { return ResourceManager::Instance(); }

    TempDir resources;
    // Built from resources, so it must stay declared after it.
    fs::path folder = resources.Path() / "GameRes";
};

TEST_F(AssetsTest, SetUpFailsWithTheReasonAndCanBeTriedAgain) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::remove_all(folder); }, "GameRes: the asset package is missing"},
        {[&] { fs::remove(folder / "package.version"); }, "package.version: "},
        {[&] { pack::WriteFile(folder / "package.version", "other"); }, "is not of the version"},
        {[&] { Change("package.manifest", [](auto& bytes) { bytes.pop_back(); }); },
         "package.manifest: does not match"},
    };
    for (const auto& [damage, reason] : cases) {
        damage();
        EXPECT_THAT([&] { SetUpPackage(); }, ThrowsMessage<AssetError>(HasSubstr(reason)));
        // A failed set-up must leave no package behind, neither in the manager nor as the default
        // one, or the next try would not start afresh.
        EXPECT_EQ(Manager().ResPackage(), nullptr);
        EXPECT_EQ(AssetSystem::DefaultPackage(), nullptr);
        // Every case starts from a whole package, also after the first one has removed the folder.
        WritePackage();
    }
    EXPECT_TRUE(SetUpPackage().IsLocationValid("note"));
}

TEST_F(AssetsTest, ReadsTextsBytesAndRecords) {
    EXPECT_THROW(Await(*this, Manager().LoadTextFileAsync("note")), AssetError);
    SetUpPackage();
    // The bundle on disk does not hold the text in readable form, so the loads below prove that it
    // is decoded on the way.
    EXPECT_THAT(pack::ReadFile(folder / "texts.bundle"), Not(HasSubstr("hello")));
    EXPECT_EQ(Await(*this, Manager().LoadRawFileAsync("note")), "hello");
    EXPECT_THAT(Await(*this, Manager().LoadRawFileDataAsync("note")), ElementsAre('h', 'e', 'l', 'l', 'o'));
    EXPECT_THAT(Await(*this, Manager().LoadJsonDataAsync<std::vector<int>>("list")), ElementsAre(1, 2));
    // A missing record gives an empty value, whereas a missing text throws, as the loop below
    // expects.
    EXPECT_THAT(Await(*this, Manager().LoadJsonDataAsync<std::vector<int>>("absent")), IsEmpty());

    // Plain exists but is a layout. The last two look like paths to files, and package.version
    // does lie in the folder, yet none is an address in the package.
    for (const std::string address : {"Plain", "absent", "../BuiltIn/texts.json", "package.version"}) {
        EXPECT_THAT([&] { Await(*this, Manager().LoadTextFileAsync(address)); },
                    ThrowsMessage<AssetError>(HasSubstr(address)));
    }
    // An empty name is the caller's mistake and has its own exception type, apart from assets that
    // cannot be loaded.
    EXPECT_THAT([&] { Await(*this, Manager().LoadAssetAsync<Layout>("")); },
                ThrowsMessage<std::invalid_argument>("Asset name is invalid."));
}

TEST_F(AssetsTest, AnAlteredBundleIsNamedAndAPlainOneLoadsThroughTheFallback) {
    // Flips one bit and keeps the length, so that nothing but the checksum can give the change
    // away.
    Change("texts.bundle", [](auto& bytes) { bytes.back() ^= 1; });
    // Applying the key a second time undoes it, so the bundle now lies there unencrypted.
    Change("layouts.bundle", [](auto& bytes) { ApplyPackageKey(bytes); });
    SetUpPackage();
    EXPECT_THAT([&] { Await(*this, Manager().LoadTextFileAsync("note")); },
                ThrowsMessage<AssetError>(HasSubstr("texts.bundle: does not match its checksum")));
    EXPECT_NE(Await(*this, Manager().LoadAssetAsync<Layout>("Plain")), nullptr);
}

TEST_F(AssetsTest, LayoutsReachBuiltInSpritesButNotThemselves) {
    AssetPackage& package = SetUpPackage();
    EXPECT_EQ(package.LoadAssetSync("Bar").Error(), "");
    // The circle is reported under the layout from which the load began, so Hen and Egg each get
    // their own name.
    EXPECT_THAT(package.LoadAssetSync("Hen").Error(), HasSubstr("Hen: uses itself"));
    EXPECT_THAT(package.LoadAssetSync("Egg").Error(), HasSubstr("Egg: uses itself"));
    EXPECT_THAT(package.LoadAssetSync("Cut").Error(), HasSubstr("Cut"));
}

TEST_F(AssetsTest, LoadsOfOneAddressShareOneAndLaterOnesTakeNoFrame) {
    SetUpPackage();
    SceneObject& parent = SceneObject::Create("Parent");
    // Still under way when the next line asks for the same address, so the two loads overlap.
    auto first = Launch(Manager().LoadSceneObjectAsync("Bar", parent));
    EXPECT_NE(Await(*this, Manager().LoadObjectAsync<Image>("Bar", parent)), nullptr);
    EXPECT_NE(Await(*this, std::move(first)), nullptr);
    // The layout is loaded by now, so this runs to its end inside Launch. The count below, taken
    // without a frame in between, already includes its object.
    Launch(Manager().LoadSceneObjectAsync("Bar", parent));
    EXPECT_EQ(parent.ChildCount(), 3);

    // Preloading does not throw for a missing asset: it logs the doubled address once and still
    // loads the rest.
    Await(*this, Manager().PreLoadAssetsAsync({"absent", "absent", "note"}));
    EXPECT_EQ(CountLogged("absent: is not in the package"), 1);
    EXPECT_TRUE(Manager().ResPackage()->IsLoaded("note"));
}

TEST_F(AssetsTest, ACancelledLoadGivesNothingAndBlocksNobody) {
    SetUpPackage();
    CancellationSource source;
    auto cancelled = Launch(Manager().LoadAssetAsync<Layout>("Plain", source.get_token()));
    // Waits for the load that the line above began. Cancelling that caller must not take the asset
    // away from this one.
    auto waiting = Launch(Manager().LoadAssetAsync<Layout>("Plain"));
    source.request_stop();
    EXPECT_EQ(Await(*this, std::move(cancelled)), nullptr);
    EXPECT_NE(Await(*this, std::move(waiting)), nullptr);

    // The second of these is still loading, and the third still waiting, when the manager goes.
    source = CancellationSource();
    Launch(Manager().LoadAssetAsync<Layout>("Bar", source.get_token()));
    Launch(Manager().LoadAssetAsync<Layout>("Bar"));
    auto orphaned = Launch(Manager().LoadAssetAsync<Layout>("Bar"));
    source.request_stop();
    Manager().Destroy();
    // Destroying the manager must wake whoever still waits and give them null; otherwise this
    // Await would have nothing to end it.
    EXPECT_EQ(Await(*this, std::move(orphaned)), nullptr);
}

TEST_F(AssetsTest, WhatNothingHoldsIsUnloadedEveryFiveMinutes) {
    const AssetPackage& package = SetUpPackage();
    Await(*this, Manager().LoadTextFileAsync("note"));
    // The loader keeps hold of this template, while the text above was handed out as a string and
    // leaves its asset with no holder.
    ResManager::Instance().LoadTemplate("Plain");
    // One second short of the five minutes; the two seconds further down carry the clock past
    // them.
    RunSeconds(299);
    EXPECT_TRUE(package.IsLoaded("note"));
    RunSeconds(2);
    EXPECT_EQ(CountLogged("UnloadUnusedAssets"), 1);
    EXPECT_FALSE(package.IsLoaded("note"));
    EXPECT_TRUE(package.IsLoaded("Plain"));

    // Lets go of the template and unloads it at once, without waiting for the next round.
    ResManager::Instance().UnloadAll();
    EXPECT_FALSE(package.IsLoaded("Plain"));
}

TEST_F(AssetsTest, AnOverlayHidesAndReplacesAddresses) {
    // The filter hides "note" too, yet the overlay's own text for it is still served: replacing
    // wins over hiding.
    AssetSystem::SetOverlay(
        {.hides = [](std::string_view address) { return address != "Plain"; }, .texts = {{"note", "mine"}}});
    const AssetPackage& package = SetUpPackage();
    EXPECT_EQ(Await(*this, Manager().LoadTextFileAsync("note")), "mine");
    EXPECT_FALSE(package.IsLocationValid("list"));
    EXPECT_TRUE(package.IsLocationValid("Plain"));
}

TEST_F(AssetsTest, TheSynchronousLoaderLogsEachFailureAndGivesNull) {
    ResManager& loader = ResManager::Instance();
    EXPECT_EQ(loader.LoadTemplate("Plain"), nullptr);
    EXPECT_EQ(CountLogged("ResourceManager.InitPackageAsync"), 1);
    SetUpPackage();

    // A path is cut down to its file's stem, so "A/note.txt" finds "note". LoadByAddress further
    // down takes "A/note" literally and finds nothing.
    EXPECT_EQ(loader.LoadTextAsset("A/note.txt")->Bytes(), "hello");
    EXPECT_NE(loader.Instantiate<Image>("Bar", nullptr), nullptr);
    EXPECT_EQ(loader.LoadSprite("absent"), nullptr);
    EXPECT_EQ(loader.LoadSprite("note"), nullptr);
    EXPECT_EQ(loader.LoadByAddress<TextAsset>("A/note"), nullptr);
    SceneObject& parent = SceneObject::Create("Parent");
    EXPECT_EQ(loader.Instantiate<Image>("Plain", &parent), nullptr);
    // The instance without the wanted component is destroyed, which takes effect with the frame,
    // so the children are counted after one.
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_THAT(
        log, IsSupersetOf({EndsWith("absent (path=Sprites/absent)"), EndsWith("[ResManager] 加载失败: note"),
                           EndsWith("[ResManager] 地址无效: A/note"),
                           EndsWith("[ResManager] 预制体上缺少组件: Image, path=Plain")}));
}

TEST_F(AssetsTest, TheSynchronousLoaderKnowsACachedAssetByItsTypesNameAndItsPath) {
    SetUpPackage();
    ResManager& loader = ResManager::Instance();
    ASSERT_NE(loader.LoadTextAsset("A/note"), nullptr);
    log.clear();
    // Type name and path both match the cached entry, but the asset in it is of the other class.
    // The answer is null, with no new load and nothing logged.
    EXPECT_EQ(loader.Load<lookalike::TextAsset>("A/note"), nullptr);
    EXPECT_THAT(log, IsEmpty());
    // The path differs, so the cache has no entry although the address is again "note". The loader
    // tries afresh, fails on the type and logs it.
    EXPECT_EQ(loader.Load<lookalike::TextAsset>("B/note"), nullptr);
    EXPECT_THAT(log, ElementsAre(EndsWith("[ResManager] 加载失败: note")));
}

TEST_F(AssetsTest, ACallbackComesLaterUnlessTheAnswerIsKnown) {
    SetUpPackage();
    std::vector<bool> loaded;
    const auto load = [&](std::string_view path) {
        ResManager::Instance().LoadAsync<TextAsset>(
            path, [&](const auto& text) { loaded.push_back(text != nullptr); });
    };
    load("note");
    load("absent");
    // The missing address is answered inside the call, ahead of "note", which was asked for first
    // but must be loaded. The third call finds "note" loaded and is answered at once too.
    EXPECT_THAT(loaded, ElementsAre(false));
    RunFrames(2);
    load("note");
    EXPECT_THAT(loaded, ElementsAre(false, true, true));
}

TEST_F(AssetsTest, TheStreamTouchesOnlyTheBytesThatItRead) {
    std::string stored = "eleven byte";
    ApplyPackageKey(stored);
    pack::WriteFile(folder / "raw", stored);
    std::string buffer(15, '.');
    // The span offers 13 bytes and the file has 11. The two dots before and the two after must
    // survive, so the key may be applied to no more than the bytes that were read.
    EXPECT_EQ(BundleStream(folder / "raw").Read(std::span(buffer).subspan(2)), 11U);
    EXPECT_EQ(buffer, "..eleven byte..");
    EXPECT_EQ(GameStreamDecryption().ReadFileText({folder / "raw"}), "eleven byte");
}

TEST(PackageResAddress, IsTheFileStemButForLevelFolders) {
    // Backslashes count as slashes and outer ones are dropped. A file "level" in a folder such as
    // "level-3" gets the folder's name in front, but not when it has an extension or lies in
    // another folder. Just the last extension is cut, so "a.b.c" gives "a.b". A lone slash gives
    // an empty address, an empty path none at all.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"GameRes/Prefabs/UI/WandPropUse", "WandPropUse"},
        {R"(\GameRes\Levels\level-3\level\)", "level-3_level"},
        {"level-3/level.json", "level"},
        {"other/level", "level"},
        {"/level", "level"},
        {"level-12_level", "level-12_level"},
        {"a.b.c", "a.b"},
        {"/", ""},
        {"", std::nullopt},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(PackageResAddress::FromResourcesPath(path), address) << path;
}

}  // namespace
}  // namespace brightmere::testing

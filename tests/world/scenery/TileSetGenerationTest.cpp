/*
 * Checks two generators that lay tiles in a grid: one matches the pixels of a picture to tiles by
 * colour, the other picks tiles at random. Templates are registered by name, a generator is filled
 * in while inactive, and activating it lays the tiles at once, without a frame step. The colour
 * lookup is tested apart from that, on a generator that is not woken.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "world/scenery/TileSetColorGeneration.h"
#include "world/scenery/TileSetRandomGeneration.h"

#include <memory>
#include <string>
#include <vector>

using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

class TileSetGenerationTest : public testing::Test {
protected:
    void SetUp() override {
        engine.SetClock(std::make_unique<platform::ManualClock>());
        white = AddTemplate("Tests/WhiteTile", "WhiteTile");
        black = AddTemplate("Tests/BlackTile", "BlackTile");
        red = AddTemplate("Tests/RedTile", "RedTile");
    }
    static platform::Template* AddTemplate(const std::string& name, const std::string& objectName) {
        auto t = std::make_unique<platform::Template>();
        t->root = platform::Json::parse(R"({"name": ")" + objectName + R"("})");
        t->file = name;
        // The raw pointer is read before the move, which hands the template over to the resources;
        // the tests later use it to tell which tile was chosen.
        platform::Template* raw = t.get();
        platform::Resources::Add(name, std::move(t));
        return raw;
    }
    // The generator's object is made inactive, filled in, then woken like a scene object.
    template <class T>
    T* Generator(Vector3 at) {
        GameObject* go = GameObject::Create("Tiles");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
    std::vector<GameObject*> Roots() { return engine.Scenes().ActiveScene()->GetRootGameObjects(); }
    std::vector<GameObject*> Named(const std::string& prefix) {
        std::vector<GameObject*> found;
        // A backward search from position 0 can match just at the start of the name, so this is a
        // prefix test; an object's name may go on after its template's name.
        for (GameObject* go : Roots())
            if (go->Name().rfind(prefix, 0) == 0) found.push_back(go);
        return found;
    }

    platform::Engine engine;
    platform::Template* white = nullptr;
    platform::Template* black = nullptr;
    platform::Template* red = nullptr;
};

TEST_F(TileSetGenerationTest, ColoursCompareByTheirMeanDifferenceAndTheClosestEntryWins) {
    auto* gen = Generator<TileSetColorGeneration>({0, 0, 0});
    gen->objects = {{white, Color::White()}, {red, Color::Red()}, {black, Color(0.1f, 0.1f, 0.1f)}};
    struct Case {
        const char* what;
        Color pixel;
        platform::Template* expected;
    };
    // The second pixel differs from the dark entry by 0.1, 0.05 and 0, a mean of 0.05, against
    // 0.35 for red and 0.85 for white.
    const Case cases[] = {
        {"exact match", Color::Red(), red},
        {"nearest of three", Color(0.2f, 0.15f, 0.1f), black},
        {"alpha ignored", Color(1, 1, 1, 0), white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gen->FindClosest(c.pixel), c.expected) << c.what;
    EXPECT_FLOAT_EQ(TileSetColorGeneration::CompareColors(Color(1, 0.5f, 0), Color(0, 0.5f, 0.3f)), 1.3f / 3);

    // Pure black against white entries only differs by 1 everywhere: the first entry's tile.
    gen->objects = {{red, Color::White()}, {white, Color::White()}};
    // A mean difference of 1 is the largest there can be for channels from 0 to 1, so a search
    // that accepted just values below 1 would return nothing here.
    EXPECT_EQ(gen->FindClosest(Color::Black()), red);
    // Ties keep the earlier entry.
    gen->objects = {{white, Color::Gray()}, {red, Color::Gray()}};
    EXPECT_EQ(gen->FindClosest(Color(0.4f, 0.4f, 0.4f)), white);
    gen->objects.clear();
    EXPECT_EQ(gen->FindClosest(Color::Red()), nullptr);
}

TEST_F(TileSetGenerationTest, APictureOfFourByTwoLaysEightUnparentedTilesColumnByColumn) {
    platform::Texture2D picture(4, 2, Color::White());
    picture.SetPixel(1, 0, Color::Black());  // column 1, bottom row
    picture.SetPixel(3, 1, Color::Black());
    auto* gen = Generator<TileSetColorGeneration>({0, 0, 0});
    gen->objects = {{white, Color::White()}, {black, Color::Black()}};
    gen->images = {&picture};
    // The generator itself is counted too, so what follows in the root list after waking is the
    // tiles, in the order they were made.
    const size_t before = Roots().size();
    gen->gameObject()->SetActive(true);

    EXPECT_EQ(gen->image, &picture);
    const std::vector<GameObject*> roots = Roots();
    std::vector<GameObject*> tiles(roots.begin() + static_cast<long>(before), roots.end());
    ASSERT_EQ(tiles.size(), 8u);
    // Pixel (x, y) goes to (x - 2, 0, y - 1), shifted back by half the picture's size, and has
    // index 2x + y: pixel (1, 0) is tile 2 and pixel (3, 1) is tile 7.
    const Vector3 expected[] = {{-2, 0, -1}, {-2, 0, 0}, {-1, 0, -1}, {-1, 0, 0},
                                {0, 0, -1},  {0, 0, 0},  {1, 0, -1},  {1, 0, 0}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->transform()->position(), expected[i]) << "tile " << i;
        EXPECT_EQ(tiles[i]->transform()->parent(), nullptr) << "tile " << i;
    }
    EXPECT_EQ(tiles[2]->Name().rfind("BlackTile", 0), 0u);  // pixel (1, 0)
    EXPECT_EQ(tiles[7]->Name().rfind("BlackTile", 0), 0u);  // pixel (3, 1)
    EXPECT_EQ(Named("BlackTile").size(), 2u);
    EXPECT_EQ(Named("WhiteTile").size(), 6u);
}

TEST_F(TileSetGenerationTest, RandomTilesAreChildrenAlignedWithTheWorldAxesAndAnEmptyGridMakesNone) {
    platform::Random::Seed(7);
    auto* gen = Generator<TileSetRandomGeneration>({10, 2, 20});
    gen->transform()->SetEulerAngles({0, 90, 0});
    gen->tilePrefabs = {white, black};
    gen->tileSize = {2, 1};
    gen->collums = 3;
    gen->rows = 2;
    gen->gameObject()->SetActive(true);

    platform::Transform* root = gen->transform();
    ASSERT_EQ(root->childCount(), 6);
    for (int k = 0; k < 6; ++k) {
        // Children come column by column with two rows each, so k = 5 is column 2, row 1: x = 10 -
        // 3 + 4 = 11 and z = 20 - 1 + 1 = 20. The parent's turn of 90 degrees carries over to the
        // tiles' rotation but not to these positions.
        const int i = k / 2, j = k % 2;
        platform::Transform* tile = root->GetChild(k);
        const Vector3 p = tile->position();
        EXPECT_NEAR(p.x, 10 - 2 * 3 * 0.5f + 2 * i, 1e-4f) << k;
        EXPECT_NEAR(p.y, 2, 1e-4f) << k;
        EXPECT_NEAR(p.z, 20 - 1 * 2 * 0.5f + j, 1e-4f) << k;
        EXPECT_NEAR(glm::dot(tile->rotation(), root->rotation()), 1, 1e-4f) << k;
    }

    for (auto [collums, rows] : {std::pair{0, 5}, std::pair{5, 0}}) {
        auto* empty = Generator<TileSetRandomGeneration>({0, 0, 0});
        empty->tilePrefabs = {white};
        empty->collums = collums;
        empty->rows = rows;
        empty->gameObject()->SetActive(true);
        EXPECT_EQ(empty->transform()->childCount(), 0);
    }
}

}  // namespace

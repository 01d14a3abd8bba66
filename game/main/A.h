#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/extensions/AToolkit.h"
#include "game/main/FollowType.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/ProgressionStatus.h"

namespace eng {
class Camera;
}

namespace game {

class GameController;
class CanvasController;
class ScreenFlow;
class GameSettings;
class CameraController;
class LevelSpawner;
class Player;
class BotSpawner;
class EnvSpawner;
class Character;
enum class Vib : int32_t;
enum class RoadDir : int32_t;
struct RoadData;
struct RoadSearch;
struct LevelTile;

/// The static facade: state predicates and pointer shortcuts for code that does not derive from MB,
/// accessors of the scene services and run-ending shortcuts. The general helpers (Start(n), Format,
/// TimeStr, list and lookup helpers) come from AToolkit. An accessor of a feature's service is defined
/// in that service's .cpp (A::LS() in LevelSpawner.cpp, A::Player() in Player.cpp, A::CC() in
/// CanvasController.cpp ...), as the road and texture-level helpers are defined in the level's files, so
/// the spine's sources include nothing of the floors above it.
struct A : AToolkit {
    // Same definitions as MB's.
    static bool IsStarting();
    static bool IsPlaying();
    static bool IsPause();
    static bool IsLevelCompleted();
    static bool IsGameOver();
    static bool IsSettings();
    static bool IsShifting();
    static bool IsClick();
    static bool IsDown();
    static bool IsUp();
    static eng::Vector3 MP();
    static float DT();

    /// The physics world's gravity (units/s²); setting it changes gravity for the whole scene.
    static eng::Vector3 G();
    static void G(eng::Vector3 gravity);

    /// Singleton<GameController>::Instance().
    static GameController& GC();
    /// Singleton<CanvasController>::Instance().
    static CanvasController& CC();
    /// The screen flow the controller drives: CC() seen through its ScreenFlow interface.
    static ScreenFlow& Screens();
    /// The scene's screen flow if it has one (none is made for the asking), else nullptr.
    static ScreenFlow* SceneScreens();
    /// Singleton<GameSettings>::Instance(): the developer settings panel.
    static GameSettings& GS();
    /// Singleton<CameraController>::Instance().
    static CameraController& CM();
    /// Singleton<LevelSpawner>::Instance().
    static LevelSpawner& LS();
    /// Builds the level to play (LS().Init()): what the game controller does on its first frame.
    static void BuildLevel();
    /// Singleton<BotSpawner>::Instance(): the contestants' list and the bot template.
    static BotSpawner& BS();
    /// Singleton<EnvSpawner>::Instance().
    static EnvSpawner& ES();
    /// The scene's BotSpawner's characters: the player and the bots (entries of destroyed ones read
    /// empty); an empty list when the scene has no spawner (none is made for the asking).
    static std::vector<eng::Ref<Character>>& Characters();
    /// The 200 rival names (game/rivals/BotNames.cpp).
    static const std::vector<std::string>& Names();
    /// The scene's player: cached while it lives, else the first Player in the loaded scenes (so a
    /// reload yields the new scene's); nullptr when there is none.
    static game::Player* Player();
    /// The player's saved follower total when the level started (Player::startFollowers), 0 without
    /// a player.
    static int StartFollowers();
    /// Hands the player the saved follower total the level starts with (nothing without a player).
    static void StartFollowers(int followers);
    /// The press that starts play: the player records it as her drag origin (Player::MouseButtonDown).
    static void PlayerPress();
    /// The scene's main camera, or nullptr.
    static eng::Camera* Cam();
    /// GC().followType.
    static game::FollowType FollowType();

    /// Ends the run as a game over (GameController::GameOver).
    static void GameOver(bool isComplete);
    /// Ends the run as a game over with these records on the result screen.
    static void GameOver(bool isComplete, const LeaderBoardDatas& datas);
    /// Ends the run as a completed level (GameController::LevelCompleted).
    static void LevelCompleted();
    /// Ends the run as a completed level with these records on the result screen.
    static void LevelCompleted(const LeaderBoardDatas& datas);
    /// Reloads "Main" after `time` seconds of game time (CanvasController::Replay).
    static void Replay(float time);

    /// Records a progression event with the analytics service (Analytics::Progression).
    static void Progression(ProgressionStatus status, const std::string& name);
    /// The same with the level's score.
    static void Progression(ProgressionStatus status, const std::string& name, int score);

    /// Vibrates for ms milliseconds, whatever the stored setting.
    static void Vibrate(int64_t ms);
    /// Haptic feedback of kind v, only while GameController::IsVibration is on.
    static void Vibrate(Vib v);

    /// Editor use: writes the line "spriteBorder: {x: …, y: …, z: …, w: …}" with border's four
    /// components (SprBorder order: left, bottom, right, top) over that line of the image's metadata
    /// file (path + ".meta", relative to the current directory), through IO::SetMetaLine. A missing
    /// metadata file throws std::runtime_error.
    static void SetSprBorder(const std::string& path, eng::Vector4 border);

    // ---- Road path generator (game/level/ARoad.cpp) -----------------------------------------------------
    // A road is a chain of unit pieces on the integer grid (RoadData); each piece's dir says where the
    // next piece goes. Before the first piece the road is taken to have pieces at (0, 0, −2) and
    // (0, 0, −1), the latter going F, so a road built from index 0 starts at the origin heading +z.

    /// The cell of the piece after prvPos: prvPos plus prvDir's offset turned into the frame whose heading
    /// runs horizontally from prvPrvPos to prvPos (the vertical difference plays no part).
    static eng::Vector3Int RoadCurPos(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos);
    /// The facing of a piece at curPos after one at prvPos: the look rotation along their horizontal step.
    static eng::Quaternion RoadCurRot(eng::Vector3Int prvPos, eng::Vector3Int curPos);
    /// datas[i].pos, or (0, 0, i) for i < 0 (the virtual start).
    static eng::Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i);
    /// A new road with one piece per entry of dirs, starting at the origin.
    static std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs);
    /// Appends one piece per entry of dirs to datas after a road whose last piece is at prvPos going
    /// prvDir, with prvPrvPos before it; the refs receive the last appended piece's dir, the cell before
    /// it and its cell. An empty dirs changes nothing.
    static void RoadAddDatas(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos,
                             const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas,
                             RoadDir& refCurDir, eng::Vector3Int& refPrvPos, eng::Vector3Int& refCurPos);
    /// A new random road of n pieces that never runs into itself: staF straight pieces, n − staF − endF
    /// searched ones, then endF pieces going F. With endF > 0 the road needs at least two pieces before
    /// the end pieces (throws std::out_of_range otherwise). When no arrangement is found within the
    /// search's bound (search, or a default RoadSearch when null) the searched pieces are left out: the
    /// result then has fewer than n pieces and search->isExhausted tells whether the bound was the cause.
    static std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF, RoadSearch* search = nullptr);
    /// The depth-first search from one state: places a piece going curDir after prvPos (unless it would
    /// collide), then tries the nine directions in a random order for the next, backtracking, until
    /// len − iLen pieces are placed (isDone set) or every choice failed (datas as before). Draws one
    /// shuffle of nine per placed piece. search bounds it (a default RoadSearch when null).
    static void RoadCreateData(RoadDir prvDir, RoadDir curDir, eng::Vector3Int prvPrvPos,
                               eng::Vector3Int prvPos, int iLen, int len, std::vector<RoadData>& datas,
                               bool& isDone, RoadSearch* search = nullptr);
    /// Whether the pieces that dirs would add after the given state collide with the pieces in datas
    /// (same cell; an up piece also claims the cell above it and a down piece the cell below).
    static bool RoadIsOverlap(RoadDir prvDir, eng::Vector3Int prvPrvPos, eng::Vector3Int prvPos,
                              const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas);

    // ---- Texture level reader (game/level/ATexLevel.cpp) ----------------------------------------------
    // Levels drawn as pictures: each level is a rectangle outlined one pixel wide in a border colour, and
    // each pixel inside is one tile cell. Pixel blocks are row by row from the bottom row up, each row left
    // to right; tile (x, y) counts rows from the top (TexGetIdx). Colours are equal when the squared
    // distance of their components is below 1e-10.

    /// The largest picture side the reader takes (texels): a larger picture holds no level.
    static constexpr int kTexLevelMaxSide = 1024;
    /// Whether a w × h picture is within kTexLevelMaxSide each way.
    static bool TexLevelPictureFits(int w, int h);
    /// The interior colours of level number `level` (from 1: the n-th rectangle met scanning rows from
    /// the second row down, each row from the left) and in size its interior width and height; nullopt
    /// and size (0, 0) when the texture holds no such level or is larger than kTexLevelMaxSide. The
    /// texture's texels are read in place (no copy of the picture).
    static std::optional<std::vector<eng::Color>> TexGetLevelColors(const eng::Texture& tex,
                                                                    eng::Color borderCol, int level,
                                                                    eng::Vector2Int& size);
    /// The same over a block of w × h colours in pixel order (a texture's pixels already read).
    static std::optional<std::vector<eng::Color>> TexGetLevelColors(const std::vector<eng::Color>& pixels,
                                                                    int w, int h, eng::Color borderCol,
                                                                    int level, eng::Vector2Int& size);
    /// The width of the run of pixels equal to tile (x, y) from x rightwards, and the height of the run
    /// from y downwards in column x, within the w × h block colors.
    static eng::Vector2Int TexGetRectSize(int x, int y, int w, int h, const std::vector<eng::Color>& colors);
    /// The index of tile (x, y) in a w × h block: x + (h − 1 − y)·w.
    static int TexGetIdx(int x, int y, int w, int h) { return x + (h - 1 - y) * w; }
    /// The tiles of a size.x × size.y block, row by row from the top: a cell is filled when its colour is
    /// not emptyCol; each tile carries its fill and four corner flags, a set flag meaning that quarter of
    /// the cell is drawn full (a filled cell's cleared corner is drawn rounded or bevelled, an empty
    /// cell's set corner fills a concave bend). A filled cell keeps a corner square when a neighbour
    /// touches it: either edge neighbour, or with isCorner the diagonal too; an empty cell fills a corner
    /// between its two filled edge neighbours, without isCorner only when the diagonal is filled as well.
    /// Empty cells without a corner give no tile.
    static std::vector<LevelTile> TexGetTiles(const std::vector<eng::Color>& colors, eng::Vector2Int size,
                                              eng::Color emptyCol, bool isCorner);
};

}  // namespace game

#pragma once

namespace game {

/// The parameters of one level, as a level list hands them to a play scene.
class LevelInfo {
public:
    int getLevelNum() const { return levelNum; }
    void setLevelNum(int number) { levelNum = number; }
    int getNumOfCustomer() const { return numOfCustomer; }
    void setNumOfCustomer(int count) { numOfCustomer = count; }
    int getLevelTime() const { return levelTime; }
    void setLevelTime(int seconds) { levelTime = seconds; }

private:
    int levelNum = 1;
    int numOfCustomer = 0;
    int levelTime = 0;
};

} // namespace game

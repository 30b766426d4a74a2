// The player program.
#include "tessivo/Main.h"

int main(int argc, char **argv)
{
    return tessivo::Main(argc, argv);
}

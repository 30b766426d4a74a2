// The paint program.
#include "korbelle/Main.h"

int main(int argc, char **argv)
{
    return korbelle::Main(argc, argv);
}

// The yardstick of handover_bench: a process linked with the player
// program's libraries whose main returns at once, so that its start and end
// are what the system charges for loading them.
int main()
{
    return 0;
}
